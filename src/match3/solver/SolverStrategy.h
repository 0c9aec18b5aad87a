#pragma once

#include "match3/engine/simulation/SolverMoveStatistics.h"

#include <memory>
#include <string_view>
#include <vector>

namespace zovav {

/// Rates the outcome of a move. A strategy never changes once made, so runs on several threads may share one.
class BaseSolverStrategy {
public:
    /// Looks up the weights of the registered features.
    BaseSolverStrategy();
    virtual ~BaseSolverStrategy() = default;

    virtual float getMoveScore(const SolverMoveStatistics& stats) const = 0;

    struct LayerSolverScore {
        float layerScoreCreate = 0.0f;
        float layerScoreRemove = 0.0f;
    };

    struct LayerFruitSolverScore {
        float layerScoreAdd = 0.0f;
        float layerScoreRemove = 0.0f;
        float layerScoreSet = 0.0f;
        float remainingLayersPenalty = 0.0f;
    };

    struct AimSolverInfo {
        float hardnessOne = 0.0f; ///< For each item collected.
        float hardnessAll = 0.0f; ///< For finishing the aim.
        float maxHeightPoint = 0.0f;
        float emptyUnderCreatedPoint = 0.0f;
        float hardnessPartOfOne = 0.0f;
    };

protected:
    // What the tables do not list weighs nothing.
    const LayerSolverScore& layerScore(int layerId) const { return layersSolverScore_[layerId]; }
    const LayerFruitSolverScore& layerFruitScore(int fruitType) const { return layersFruitSolverScore_[fruitType]; }
    const AimSolverInfo& aimScore(const AimInfo& aim) const { return aimSolverInfos_[aim.taskType]; }
    float getSolverStatsScoreByFeatureName(std::string_view featureName, const SolverStats& stats) const;

private:
    std::vector<LayerSolverScore> layersSolverScore_;
    std::vector<LayerFruitSolverScore> layersFruitSolverScore_;
    std::vector<AimSolverInfo> aimSolverInfos_;
};

/// Puts finishing aims far above collecting for them, and adds a little for special fruits, groups and blockers.
class BasicStrategy final : public BaseSolverStrategy {
public:
    float getMoveScore(const SolverMoveStatistics& stats) const override;

private:
    float getAimsScore(const SolverMoveStatistics& stats) const;
};

} // namespace zovav
