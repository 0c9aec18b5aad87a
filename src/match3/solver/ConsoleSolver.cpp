/*
 * Plays a level from start to end with the solver, either in one blocking call or as a routine
 * spread over frames. Both build a local `Run`, which joins a game, an input and an animation, and
 * call `playMove` until it returns false. By then the input holds a result, which is what
 * `Run::result` relies on.
 */
#include "match3/solver/ConsoleSolver.h"

#include "match3/solver/HeadlessGame.h"
#include "platform/Log.h"

namespace zovav {

namespace {

constexpr int kMovesPerFrame = 5;

/// One started game with the solver as its input.
class Run {
public:
    // The animation and the input are attached before the start, so that they are in place for
    // whatever the start sets off. `core_` is declared last and so destroyed first, while both
    // still exist.
    Run(const ExtendedLevelInfo& level, const SolverAlgorithm& solver, std::uint64_t seed)
        : input_(solver, ConsoleInput::Mode::Headless), core_(createGameOrThrow(level, {}, seed)) {
        core_->gameRunner.setAnimation(animation_);
        core_->input.setUserInput(input_);
        core_->startGame();
        core_->gameRunner.startGame();
    }

    ConsoleInput& input() { return input_; }

    // Replaces the score of the game status with the animation's uncapped sum. Throws
    // `std::bad_optional_access` if the run has not ended.
    SolverLevelResult result() const {
        SolverLevelResult result = input_.result().value();
        result.score = animation_.score();
        return result;
    }

private:
    ConsoleAnimation animation_;
    ConsoleInput input_;
    std::unique_ptr<VevidOrare3Core> core_;
};

// The parameters are taken by value because the routine outlives the call that made it; references
// could dangle after the first `nextFrame`.
Routine runOverFrames(ExtendedLevelInfo level, SolverAlgorithm solver, CallbackSolver callback) {
    Run run(level, solver, URandom::generator().next());
    while (run.input().playMove()) {
        if (run.input().movesMade() % kMovesPerFrame == 0) {
            co_await nextFrame();
        }
    }
    Log::warning("{}", run.result().toJSON().ToString());
    callback(run.result());
}

} // namespace

ConsoleSolver::ConsoleSolver(const ExtendedLevelInfo& level, int moves) {
    const auto ownLevel = std::make_shared<LevelInfo>(level.levelInfo->clone());
    // The clone keeps the caller's level unchanged. A request for 250 moves gives 100, the count
    // at which the input stops anyway, and one for 30 stays 30.
    ownLevel->moves = std::min(moves, ConsoleInput::kMaxMoves);
    level_ = {ownLevel, level.assistanceType};
}

SolverLevelResult ConsoleSolver::solve(const SolverAlgorithm& solver, std::uint64_t seed) const {
    Run run(level_, solver, seed);
    while (run.input().playMove()) {
    }
    return run.result();
}

Routine ConsoleSolver::solveOnce(std::shared_ptr<const BaseSolverStrategy> strategy, CallbackSolver callback) const {
    return runOverFrames(level_, SolverAlgorithm(std::move(strategy)), std::move(callback));
}

std::unique_ptr<ConsoleInput> ConsoleSolver::getInteractiveInput(std::shared_ptr<const BaseSolverStrategy> strategy) {
    return std::make_unique<ConsoleInput>(SolverAlgorithm(std::move(strategy)), ConsoleInput::Mode::Interactive);
}

} // namespace zovav
