#pragma once

#include "framework/core/Object.h"
#include "match3/engine/ShuffleMatch3Input.h"
#include "match3/solver/SolverAlgorithm.h"
#include "match3/solver/SolverLevelResult.h"

#include <optional>

namespace zovav {

/// The solver as a board input. One serves one game, and must not outlive it while frames run.
class ConsoleInput final : public Object, public ShuffleMatch3Input {
public:
    static constexpr int kMaxMoves = 100;

    enum class Mode {
        Headless,    ///< Its owner calls `playMove`.
        Interactive, ///< Plays by itself in the level scene, slowly enough to watch.
    };

    ConsoleInput(SolverAlgorithm solver, Mode mode);

    void init(AnimationInterface& animation) override;
    void setGameManager(VevidOrare3Core& core) override;
    void startTrackingTouch() override;

    /// Plays and counts one move of a headless run. False once the run has ended.
    bool playMove();
    int movesMade() const { return movesMade_; }
    /// Set by the first end of the game.
    const std::optional<SolverLevelResult>& result() const { return result_; }

private:
    bool nextMove();
    bool countMove();
    void nextMoveInteractive();
    void onEndOfMove();
    void onLose();
    void endGame();

    SolverAlgorithm solver_;
    Mode mode_;
    VevidOrare3Core* manager_ = nullptr;
    int movesMade_ = 0;
    bool started_ = false;
    std::optional<SolverLevelResult> result_;
};

} // namespace zovav
