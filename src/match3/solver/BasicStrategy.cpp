/*
 * Turns the statistics of one solver move into a single number, where more is better. The aims'
 * share is taken first, then the weighted sums for created pieces, layers, timers, groups left on
 * the board, special figures and single features are added. General weights are fixed here, while
 * those for aims, layers and features come from the strategy's own lookups. Nothing is kept
 * between calls.
 */
#include "match3/engine/board/FruitIds.h"
#include "match3/solver/SolverStrategy.h"

#include <array>

namespace zovav {

namespace {

using Type = StandartFruitType;

constexpr float kAllFinishedScore = 100000.0f;
constexpr float AimsCollectedCoef = 0.45f;
constexpr float AimsCompletedCoef = 0.5f;

/// By the moves left on a timer.
constexpr std::array timersPenalty{0.0f, -10.0f, -8.0f, -5.0f, -3.0f, -1.0f, -0.5f, -0.1f, -0.05f, 0.0f, 0.0f};
/// By the size of a group left on the board; larger ones weigh as the last.
constexpr std::array kGroupWeights{0.0f, 0.0f, 0.001f, 0.005f, 0.1f, 0.7f, 0.7f, 1.0f, 1.0f, 2.0f};

float createdFruitWeight(int fruitType) {
    switch (fruitType) {
        case Type::Bomb: return 2.5f;
        case Type::Line: return 2.0f;
        case Type::Super: return 5.0f;
        default: return 1.5f;
    }
}

// The counts must match exactly and the first match wins, so three lines without a bomb or super
// fall through to 0.1.
float combinationWeight(const Figure& figure) {
    const int superFruits = figure.countFruitsWithType(Type::Super);
    const int bombs = figure.countFruitsWithType(Type::Bomb);
    const int lines = figure.countFruitsWithType(Type::Line);
    if (superFruits == 2) {
        return 4.5f;
    }
    if (superFruits == 1 && (bombs == 1 || lines == 1)) {
        return 3.2f;
    }
    if (bombs == 2) {
        return 1.55f;
    }
    if (bombs == 1 && lines == 1) {
        return 1.6f;
    }
    return lines == 2 ? 1.5f : 0.1f;
}

template <class Item, class Score>
float sumOf(const std::vector<Item>& items, Score score) {
    float sum = 0.0f;
    for (const Item& item : items) {
        sum += score(item);
    }
    return sum;
}

} // namespace

float BasicStrategy::getMoveScore(const SolverMoveStatistics& stats) const {
    float score = getAimsScore(stats);
    score += sumOf(stats.fruitCreated,
                   [](CreatedFruitStats created) { return created.count * createdFruitWeight(created.fruitType); });
    score += sumOf(stats.layersStats, [&](const LayerStats& layer) {
        const LayerSolverScore& weight = layerScore(layer.layerId);
        return weight.layerScoreCreate * layer.added + weight.layerScoreRemove * layer.removed;
    });
    score += sumOf(stats.layerFruitStats, [&](const LayerFruitStats& fruit) {
        const LayerFruitSolverScore& weight = layerFruitScore(fruit.fruitType);
        // The remaining layers are subtracted, so a positive penalty lowers the score; the other
        // weights carry their own sign.
        return weight.layerScoreAdd * fruit.addedLayers + weight.layerScoreRemove * fruit.removedLayers +
               weight.layerScoreSet * fruit.setLayers - weight.remainingLayersPenalty * fruit.remainingLayers;
    });
    // One move left costs 10 and four cost 3. From 11 moves on the table has no entry and the
    // timer counts nothing.
    score += sumOf(stats.timersRemaining,
                   [](int moves) { return moves < std::ssize(timersPenalty) ? timersPenalty[moves] : 0.0f; });
    // Two groups of 5 add 1.4. A group of 12 is held to the last entry and weighs 2, like one of
    // 9.
    score += sumOf(stats.normalFiguresStats, [](NormalFigureStats groups) {
        return groups.count * kGroupWeights[std::min<std::size_t>(groups.size, kGroupWeights.size() - 1)];
    });
    score += sumOf(stats.specialMultipleFruitFigures, combinationWeight);
    score += sumOf(stats.solverStats, [&](const FeatureStats& feature) {
        return getSolverStatsScoreByFeatureName(feature.featureName, feature.stats);
    });
    return score;
}

float BasicStrategy::getAimsScore(const SolverMoveStatistics& stats) const {
    // Stands in for the aims' share only. The caller still adds the other terms, so moves that
    // finish the level can differ in score.
    if (stats.allFinished) {
        return kAllFinishedScore;
    }
    const float collected = sumOf(stats.aimStats, [&](AimStats aim) {
        // A negative count is taken as 0, so it costs nothing. Three items of hardness 2 give 6,
        // which the coefficient turns into 2.7.
        return aimScore(*aim.aimInfo).hardnessOne * std::max(aim.collectedByMove, 0);
    });
    const float completed = sumOf(stats.finishedOrders, [&](const AimInfo* aim) { return aimScore(*aim).hardnessAll; });
    return collected * AimsCollectedCoef + completed * AimsCompletedCoef;
}

} // namespace zovav
