#pragma once

#include "match3/features/DrawZone.h"
#include "match3/features/KindFeature.h"

namespace zovav {

/// A kind that stands in a cell and falls like a fruit, and goes one layer a hit.
/// The fruit's line direction holds its layer count, so a change of layers is a change of fruit.
class StandartLayerFruit final : public KindFeature {
public:
    using AlgorithmExtensionCreator = std::unique_ptr<AlgorithmExtension> (*)(const StandartLayerFruit& kind);

    struct Config {
        std::string_view featureName{};
        std::string_view aim{};
        int maxLayer = 1;
        AlgorithmExtensionCreator algorithmCreator = nullptr; ///< For rules beyond the plain ones.
        bool allowDetonation = true;
        bool detonateAsNeigboor = true;
        int removeDuration = 500;
        int createDuration = 0;

        // For the presentation.
        bool animateOnStart = true;
        bool showDetonationAnimationsInDefaultWay = true;
        int zIndex = 300;
        DrawZone drawZone = DrawZone::FruitZone;
        float layerScale = kCellScale;
        float skeletalLayerScale = 1.0f;
    };

    /// What a level says of the kind.
    struct Settings {
        /// How readily a fruit falls in, by its layer count from 1.
        std::vector<float> layersProbability;
    };

    const Config config;

    int fruitType = 0;
    int stateZone = 0;
    int stateTag = 0;
    int stateChangeLayer = 0; ///< Its argument is a `LayerFruit_DetonationInfo`.

    explicit StandartLayerFruit(const Config& kindConfig);

    /// The registered layered kind of that name, which must exist.
    static const StandartLayerFruit& get(std::string_view featureName);

    void init() override;
    NameMap getFruitTypeMap() const override;
    NameMap getFruitLineDirectionMap() const override;

    /// -1 for a code of another kind.
    int convertLineDirectionToLayer(int lineDirection) const {
        const int layers = lineDirection - firstLineDirection_;
        return layers >= 0 && layers <= config.maxLayer ? layers : -1;
    }

    /// -1 for a count that the kind cannot have.
    int convertLayerToLineDirection(int layers) const {
        return layers >= 0 && layers <= config.maxLayer ? firstLineDirection_ + layers : -1;
    }

    Settings getSettings(const LevelInfo& level) const;

private:
    bool readLevelInfo(LevelInfo& level) const override;
    std::unique_ptr<AlgorithmExtension> createRules() const override;

    /// As in "Diamond2".
    std::string getLayerName(int layers) const;

    int firstLineDirection_ = 0;
};

} // namespace zovav
