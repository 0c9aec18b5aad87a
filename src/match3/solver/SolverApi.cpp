/*
 * Offers the solver to a running application as coroutines that work on level text. A single run
 * reads the level, plays it with a strategy and passes the result to a callback. The multiple form
 * awaits such runs in turn, gathers their results and delivers them in one list.
 */
#include "match3/solver/SolverApi.h"

#include "framework/core/EachSecond.h"
#include "match3/solver/ConsoleSolver.h"
#include "match3/solver/HeadlessGame.h"
#include "match3/solver/SolverStrategy.h"

namespace zovav {

namespace {

constexpr int kLevelId = 19;

} // namespace

ExtendedLevelInfo SolverApi::readLevel(std::string_view levelText, LevelAssistanceType assistanceType) {
    return prepareLevel(LevelInfo::parseJSON(kLevelId, levelText), kLevelId, assistanceType);
}

// The name makes no difference: each call returns a new BasicStrategy.
std::shared_ptr<const BaseSolverStrategy> SolverApi::createSolverStrategyByName(SolverStrategyName /*name*/) {
    return std::make_shared<BasicStrategy>();
}

// The parameters are taken by value because they must outlive the caller's statement while the
// coroutine is suspended.
Routine SolverApi::solveLevel(std::string levelText, LevelAssistanceType assistanceType, SolverStrategyName name,
                              CallbackSolver callback) {
    const ConsoleSolver solver(readLevel(levelText, assistanceType));
    Routine run = solver.solveOnce(createSolverStrategyByName(name), std::move(callback));
    co_await run;
}

Routine SolverApi::solverLevelMultipleAsync(std::string levelText, int runs, LevelAssistanceType assistanceType,
                                            SolverStrategyName name, CallbackSolverList callback) {
    std::vector<SolverLevelResult> results;
    // Holding a reference is fine because the list lives in this coroutine's frame and each run is
    // awaited before the next starts.
    const CallbackSolver keep = [&results](const SolverLevelResult& result) { results.push_back(result); };
    for (int i = 0; i < runs; ++i) {
        Routine run = solveLevel(levelText, assistanceType, name, keep);
        co_await run;
    }
    // The callback comes a frame later even for 0 runs, which give an empty list.
    co_await nextFrame();
    callback(results);
}

void SolverApi::solverLevelMultiple(std::string levelText, int runs, LevelAssistanceType assistanceType,
                                    SolverStrategyName name, CallbackSolverList callback) {
    EachSecond::startCoroutine(
        solverLevelMultipleAsync(std::move(levelText), runs, assistanceType, name, std::move(callback)));
}

} // namespace zovav
