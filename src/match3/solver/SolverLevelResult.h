#pragma once

#include "framework/json/Json.h"

#include <functional>
#include <vector>

namespace zovav {

/// How one run of the solver ended.
struct SolverLevelResult : JSONSupport {
    static constexpr int kLostMoves = 200;

    int moves = kLostMoves; ///< The moves before the winning one, or `kLostMoves`.
    int score = 0;

    bool isWin() const { return moves != kLostMoves; }

    JSONObject toJSON() const override { return JSONObject().set("moves", moves).set("score", score); }
};

using CallbackSolver = std::function<void(const SolverLevelResult&)>;
using CallbackSolverList = std::function<void(const std::vector<SolverLevelResult>&)>;

} // namespace zovav
