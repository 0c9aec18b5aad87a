#pragma once

#include "match3/engine/board/Figure.h"
#include "match3/engine/level/AimInfo.h"

#include <string_view>
#include <variant>
#include <vector>

namespace zovav {

/// How far a move took one aim.
struct AimStats {
    const AimInfo* aimInfo = nullptr;
    int collectedByMove = 0; ///< Negative when the move added to the aim.
};

/// How many fruits of one type the rules made.
struct CreatedFruitStats {
    int fruitType = 0;
    int count = 0;
};

/// What happened to one layer kind.
struct LayerStats {
    int layerId = 0;
    int added = 0;
    int removed = 0;
};

enum class LayerFruitChangeType { LayerAdded = 0, LayerRemoved = 1, LayerSet = 2, LayerRemaining = 3 };

/// What happened to one kind of layered fruit.
struct LayerFruitStats {
    int fruitType = 0;
    int addedLayers = 0;
    int removedLayers = 0;
    int setLayers = 0;
    int remainingLayers = 0;
};

/// How many groups of one size the move left.
struct NormalFigureStats {
    int size = 0;
    int count = 0;
};

/// Where the pieces that must reach an exit stand.
struct MoveDownStats {
    float totalHeight = 0.0f;
    float averageFallIntoUnder = 0.0f;
};

/// How many fruits the colour fillers took.
struct ColorFillerStats {
    int fruitsCollected = 0;
};

/// How many layers were broken that only blasts can break.
struct BreakingCollectStats {
    static constexpr float ExplosionLayerCoefficient = 2.5f;
    int explosionLayerCount = 0;
};

using SolverStats = std::variant<MoveDownStats, ColorFillerStats, BreakingCollectStats>;

/// What one feature reports about a move.
struct FeatureStats {
    std::string_view featureName;
    SolverStats stats;
};

/// The outcome of one simulated move. Every list has one entry a key, in the order of first mention.
struct SolverMoveStatistics {
    std::vector<AimStats> aimStats;
    std::vector<const AimInfo*> finishedOrders;
    bool allFinished = false;
    std::vector<CreatedFruitStats> fruitCreated;
    std::vector<LayerStats> layersStats;
    std::vector<LayerFruitStats> layerFruitStats;
    std::vector<FeatureStats> solverStats;
    std::vector<int> timersRemaining;
    std::vector<NormalFigureStats> normalFiguresStats;
    std::vector<Figure> specialMultipleFruitFigures;
    bool forceLose = false;

    /// Empties the record but keeps its storage.
    void clear();
};

} // namespace zovav
