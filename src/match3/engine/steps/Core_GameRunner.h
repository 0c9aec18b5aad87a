#pragma once

#include "match3/engine/steps/CoreStep.h"
#include "match3/engine/steps/Core_Detonation.h"

namespace zovav {

class AnimationInterface;

/// Runs a level from start to end. Win and loss are decided only when a plan has played.
class Core_GameRunner : public CoreStep {
public:
    using CoreStep::CoreStep;

    /// Attaches the presentation, which must outlive its use by the game.
    void setAnimation(AnimationInterface& animation);
    /// Fills the board and plays the opening plan.
    void prepareForGame();
    /// Places the starting boosters. Only the first call does anything.
    void startGame();

    void useMove();
    void onUserAction();
    void onNoMoreMoves() { noMoreMoves_ = true; }
    /// The presentation reached the end of a plan.
    void onAnimationEnd();

    bool isWin() const;
    /// The aims are done or the moves are spent. Never true in a simulation.
    bool isGameEnd() const;
    /// No figure is left and the shuffle failed.
    bool noMoreMoves() const { return noMoreMoves_; }
    /// The end-of-level bonus has begun: nothing counts for the aims any more.
    bool mainLevelFinished() const { return mainLevelFinished_; }
    /// Stops the input and raises win or loss.
    void endTheGame();

    /// Calculates the end-of-level bonus. Finish the run to have it shown.
    SingleDetonation getAddBonusScore();
    /// Reopens a lost level.
    void addAdditionalMoves(int moves);

private:
    bool gameStarted_ = false;
    bool noMoreMoves_ = false;
    bool mainLevelFinished_ = false;
};

} // namespace zovav
