#pragma once

#include "match3/engine/plan/CoreStates.h"
#include "match3/engine/registry/Feature.h"

#include <string_view>

namespace zovav {

/// The first feature: reads what every level has (scores, moves, board, spawn cells and portals).
class CoreVevidOrare3Feature final : public Feature {
public:
    /// The name of the core's presentation assets.
    static constexpr std::string_view FeatureName = "CoreVevidOrare3";
    static constexpr int StateZone = CoreStates::Zone;

    std::vector<LevelReader> getLevelReaders() const override;
};

} // namespace zovav
