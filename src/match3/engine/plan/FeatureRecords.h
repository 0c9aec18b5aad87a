#pragma once

#include "match3/engine/board/MultiLayer.h"
#include "match3/engine/plan/DetonationRecords.h"

#include <optional>
#include <vector>

// The arguments of the state changes that the features plan.

namespace zovav {

/// A cell's count of a layer kind changed.
struct Layers_DetonationInfo {
    int layerId = 0;
    int layerDiff = 0;             ///< Negative when layers go.
    bool showNewImmediate = false; ///< Show the new picture at once, not after the animation.
    bool showDetonationEffect = true;
    std::optional<MultiLayer> multiLayer{}; ///< The multi-cell piece as the change left it.
    bool animate = true;

    /// A record for one change, with this template's two display flags.
    Layers_DetonationInfo clone(int changedLayerId, int diff, bool animateLayer) const {
        return {changedLayerId, diff, showNewImmediate, showDetonationEffect, std::nullopt, animateLayer};
    }
};

enum class LayerFruitProcessingType { AddLayerFruit = 1, RemoveLayerFruit = 2, SetLayerFruit = 3 };

/// The layered fruit `oldFruitId` is now shown as `newFruit`.
struct LayerFruit_DetonationInfo {
    int oldFruitId = 0;
    Fruit newFruit;
    LayerFruitProcessingType mode = LayerFruitProcessingType::SetLayerFruit;
};

/// A chain of climbers swapped places with the fruit above it. Points are those before the climb.
struct ClimberMoveInfo {
    FruitPoint swappedFruit;
    std::vector<FruitPoint> climbers;
};

/// Something happens to one bottle of a rack.
struct ColorBottlesDetonationInfo {
    int color = 0;
    int layerId = 0; ///< The rack's `MultiLayer::id`.
    std::optional<SuperFruitDetonationInfo> superFruitDetonationInfo{};
};

/// A creator's new piece flies to its cell.
struct FruitCreator_Task {
    Point from;
    Point to;
    Fruit flyingFruit;
};

/// A creator's new layer flies to its cell.
struct LayerCreator_Task {
    Point from;
    Point to;
};

} // namespace zovav
