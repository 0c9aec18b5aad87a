/*
 * Takes a level from filling the board to win or loss. prepareForGame() and startGame() each
 * simulate and finish a run, and onAnimationEnd() then chooses what follows: the bonus signal, the
 * loss of a dead board, the end of the game, or hints for the next move. Solver statistics mode
 * spends no moves, raises no click signal and never counts as the end of the game.
 */
#include "match3/engine/steps/Core_GameRunner.h"

#include "match3/engine/AnimationInterface.h"
#include "match3/engine/VevidOrare3Core.h"

#include <algorithm>

namespace zovav {

namespace {

constexpr int kStartingBoosterMoves = 5;

} // namespace

void Core_GameRunner::setAnimation(AnimationInterface& animation) {
    algorithm_.setAnimation(animation);
    animation.setTable(table_, algorithm_.levelInfo);
    animation.setAnimationEndCallback([this] { onAnimationEnd(); });
    animation.setGameStatus(core_.gameStatus);
}

void Core_GameRunner::prepareForGame() {
    if (std::ranges::count(core_.boosters.startingBoosters(), Booster::Start_Moves5) > 0) {
        core_.gameStatus.addMoves(kStartingBoosterMoves);
    }
    core_.fruitSpawn.fillTableOnStart();
    SingleDetonation run = core_.detonation.createDetonation(SingleDetonationMode::SystemInitiated);
    run.startSimulation();
    run.finish();
}

void Core_GameRunner::startGame() {
    // The flag is set before any work, so a call made while the first is still running also
    // returns here.
    if (std::exchange(gameStarted_, true)) {
        return;
    }
    SingleDetonation run = core_.detonation.createDetonation(SingleDetonationMode::SystemInitiated);
    core_.boosters.addStartingBoosters();
    run.startSimulation();
    run.finish();
}

void Core_GameRunner::useMove() {
    if (!core_.solver.isSolverStatisticsMode()) {
        core_.gameStatus.subtractMoves(1);
    }
}

void Core_GameRunner::onUserAction() {
    if (!core_.solver.isSolverStatisticsMode()) {
        core_.signalClick.raise();
    }
}

void Core_GameRunner::onAnimationEnd() {
    // A dead board loses only a level that is not already won.
    if (mainLevelFinished_) {
        core_.signalBonusScoreAdded.raise();
        return;
    }
    if (noMoreMoves_ && !isWin()) {
        core_.signalLoseNoMoves.raise();
        return;
    }

    AnimationInterface& animation = algorithm_.animation();
    animation.signalAnimationFinished.raise();
    // The board fills before the game has started, which must not end a level that has no moves.
    if (gameStarted_ && isGameEnd()) {
        endTheGame();
    } else {
        animation.showHint();
        animation.showCombos();
    }
}

bool Core_GameRunner::isWin() const {
    return core_.gameStatus.isTaskDone();
}

bool Core_GameRunner::isGameEnd() const {
    return !core_.solver.isSolverStatisticsMode() && (core_.gameStatus.moves() <= 0 || isWin());
}

void Core_GameRunner::endTheGame() {
    // A last move that completes the aims raises the win, because isWin() is asked without regard
    // to the moves left.
    core_.input.stopTrackingTouch();
    (isWin() ? core_.signalWin : core_.signalLose).raise();
}

SingleDetonation Core_GameRunner::getAddBonusScore() {
    // Set before the bonus is calculated, so that rules which ask mainLevelFinished() during the
    // calculation already get true.
    mainLevelFinished_ = true;
    return core_.detonation.getAddBonusScore();
}

void Core_GameRunner::addAdditionalMoves(int moves) {
    core_.gameStatus.addMoves(moves);
    // Undoes the stopTrackingTouch() of endTheGame().
    core_.input.startTrackingTouch();
}

} // namespace zovav
