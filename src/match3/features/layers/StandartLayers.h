#pragma once

#include <glm/vec2.hpp>

#include "match3/engine/board/LayerInfo.h"
#include "match3/engine/plan/StateId.h"
#include "match3/features/DrawZone.h"
#include "match3/features/KindFeature.h"

namespace zovav {

/// Which neighbours of a cell hold the same layer: north is 1, east 2, south 4 and west 8.
// clang-format off
enum class MutableLayerSprites {
    Sprite_Alone, Sprite_North, Sprite_East, Sprite_NE,  Sprite_South, Sprite_NS,  Sprite_ES,  Sprite_NES,
    Sprite_West,  Sprite_NW,    Sprite_EW,   Sprite_NEW, Sprite_SW,    Sprite_NSW, Sprite_ESW, Sprite_NESW,
};
// clang-format on

/// A kind that lies on cells, above or below their fruits, and goes one layer a hit.
class StandartLayers : public KindFeature {
public:
    using AlgorithmExtensionCreator = std::unique_ptr<AlgorithmExtension> (*)(const StandartLayers& kind);

    /// How a creator answers hits. Its layer count is its charge.
    struct Creation {
        int createOnLayer = 1;       ///< Below this count a hit adds a layer, at it a hit creates, above it none acts.
        int stepsBeforeCreation = 1; ///< The hits from one creation to the next.
        int quantity = 1;            ///< The most cells that one creation sends something to.
        bool deleteFruitBelow = false; ///< A layer that arrives bursts the cell's fruit.
    };

    struct Config {
        std::string_view featureName{};
        std::string_view levelInfoField{};
        std::string_view aim{};
        LayerInfo layerInfo{};
        AlgorithmExtensionCreator algorithmCreator = nullptr; ///< For rules beyond the plain ones.
        int color = 0;                                        ///< Of a kind that is bound to one.
        std::string_view product{};                           ///< The kind that this one puts on the board.
        bool noDetonation = false;                            ///< The kind sees hits but loses no layer to them.
        bool incrementAimOnCreate = false;
        bool decreaseAim = true;
        bool decreaseAimOnEveryLayer = false; ///< Not only on the last one of a cell or piece.
        int removeDuration = 300;
        int createDuration = 300;
        int detonationAdditionalDelay = 0; ///< From a hit until its layer goes.
        Creation creation{};

        // For the presentation.
        bool showDetonationEffect = true;
        int drawOrder = 400;
        DrawZone drawZone = DrawZone::FruitZone;
        float layerScale = kCellScale;
        float skeletalLayerScale = 1.0f;
        glm::vec2 moveLayerRelative{0.0f, 0.0f}; ///< Offset of the picture, in cells.
    };

    Config config;

    int stateZone = 0;
    /// The tag of the next three states. Their argument is a `Layers_DetonationInfo`; a piece's removal is also
    /// planned without one at its other cells, only to keep them busy.
    int stateTag = 0;
    int stateRemoveLayer = 0;
    int stateAddLayer = 0;
    int stateRemoveMultiLayer = 0;
    int mutableLayerStateTag = 0;
    int updateMutableTypeState = 0; ///< Its argument is a `MutableLayerSprites`.

    explicit StandartLayers(const Config& kindConfig);

    /// The registered layer kind of that name, which must exist.
    static const StandartLayers& get(std::string_view featureName);

    void init() override;

    int layerId() const { return config.layerInfo.layerId; }

protected:
    bool readLevelInfo(LevelInfo& level) const override;
    std::unique_ptr<AlgorithmExtension> createRules() const override;

    bool readMultiLayers(LevelInfo& level, int minPoints) const;

    StateId stateId_;

private:
    bool readLayers(LevelInfo& level) const;
};

} // namespace zovav
