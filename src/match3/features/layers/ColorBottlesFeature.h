#pragma once

#include <vector>

#include "match3/features/layers/StandartLayers.h"

namespace zovav {

/// A rack that gives up one bottle to each detonation of the bottle's colour, and goes with the last one.
class ColorBottlesFeature final : public StandartLayers {
public:
    /// A bottle's width in cells.
    static constexpr float bottleScale = 0.85f;

    struct Rack {
        /// In cells from the piece's first point, which is its top left one.
        std::vector<glm::vec2> bottlesPlaces{};
        /// The colour in each place; empty for a rack of a single colour.
        std::vector<int> colorsOrder{};
        /// For a rack of a single colour: that colour, by the piece's layer count from 1.
        std::vector<int> layersColorsOrder{};

        bool isMonoColor() const { return colorsOrder.empty(); }
        /// The colour in each place of a new piece with that layer count.
        std::vector<int> getStartingColors(int layers) const;
    };

    const Rack rack;

    /// The tag of the next three states, whose argument is a `ColorBottlesDetonationInfo`.
    int removeBottleStateTag = 0;
    int removeBottleState = 0;
    int shakeBottleState = 0;
    int createRayState = 0;

    ColorBottlesFeature(const Config& kindConfig, Rack kindRack)
        : StandartLayers(kindConfig), rack(std::move(kindRack)) {}

    void init() override;

private:
    std::unique_ptr<AlgorithmExtension> createRules() const override;
};

} // namespace zovav
