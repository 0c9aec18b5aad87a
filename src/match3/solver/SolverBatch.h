#pragma once

#include "match3/engine/level/LevelInfo.h"

#include <cstdint>
#include <functional>
#include <span>

namespace zovav {

/// How often the solver won one level within the level's own moves.
struct LevelWins {
    int level = 0;
    int moves = 0;
    int runs = 0;
    int wins = 0;
};

/// Many runs of many levels, spread over threads. The results depend on the seed alone.
struct SolverBatch {
    int runs = 1;
    std::uint64_t seed = 0;
    int jobs = 1;
    /// Called on the caller's thread, in the order of the levels.
    std::function<void(const LevelWins&)> onLevelSolved;
    /// Called on the caller's thread, a few times a second at most. Optional.
    std::function<void(std::int64_t runsDone, std::int64_t runsInAll)> onProgress;

    /// A failure in any run stops the batch and is thrown here.
    void solve(std::span<const ExtendedLevelInfo> levels) const;

    /// The seed of the game that is a level's run number `run`.
    std::uint64_t seedOfRun(int levelId, int run) const;
};

} // namespace zovav
