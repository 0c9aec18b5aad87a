#pragma once

#include "framework/core/Routine.h"
#include "match3/engine/level/LevelInfo.h"
#include "match3/solver/SolverLevelResult.h"

#include <memory>
#include <string>

namespace zovav {

class BaseSolverStrategy;

enum class SolverStrategyName { BasicStrategy = 0 };

/// Solves levels given as text inside the running application. A damaged level throws `LevelError`.
struct SolverApi {
    /// Always as level 19 of collection 1.
    static ExtendedLevelInfo readLevel(std::string_view levelText, LevelAssistanceType assistanceType);
    static std::shared_ptr<const BaseSolverStrategy> createSolverStrategyByName(SolverStrategyName name);

    /// One run.
    static Routine solveLevel(std::string levelText, LevelAssistanceType assistanceType, SolverStrategyName name,
                              CallbackSolver callback);
    /// Several runs, one after the other.
    static Routine solverLevelMultipleAsync(std::string levelText, int runs, LevelAssistanceType assistanceType,
                                            SolverStrategyName name, CallbackSolverList callback);
    /// Starts those runs on the scheduler.
    static void solverLevelMultiple(std::string levelText, int runs, LevelAssistanceType assistanceType,
                                    SolverStrategyName name, CallbackSolverList callback);
};

} // namespace zovav
