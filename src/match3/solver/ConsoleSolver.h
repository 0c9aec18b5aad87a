#pragma once

#include "framework/core/Routine.h"
#include "match3/engine/level/LevelInfo.h"
#include "match3/solver/ConsoleInput.h"

#include <cstdint>
#include <memory>

namespace zovav {

/// Plays whole games of one level without a screen. Runs share nothing, so `solve` may be called from many threads.
class ConsoleSolver {
public:
    /// Every run gets `moves` moves in place of the level's own, and at most `ConsoleInput::kMaxMoves`.
    explicit ConsoleSolver(const ExtendedLevelInfo& level, int moves = ConsoleInput::kMaxMoves);

    /// One run. The same seed gives the same game. Throws `LevelError` for a level that cannot be played.
    SolverLevelResult solve(const SolverAlgorithm& solver, std::uint64_t seed) const;
    /// One run inside the application, which gives the frame back after every fifth move.
    Routine solveOnce(std::shared_ptr<const BaseSolverStrategy> strategy, CallbackSolver callback) const;

    /// An input with which the solver plays in the level scene.
    static std::unique_ptr<ConsoleInput> getInteractiveInput(std::shared_ptr<const BaseSolverStrategy> strategy);

private:
    ExtendedLevelInfo level_;
};

} // namespace zovav
