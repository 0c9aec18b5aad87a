/*
 * Plays one game by clicking what the solver picks, and records how the game ended. In a headless
 * run `playMove` clicks and counts; in an interactive one the end of a plan counts the move and
 * schedules the next. Both ways end in `endGame`, and once the result is filled no further move is
 * clicked. The core must be set before the first move.
 */
#include "match3/solver/ConsoleInput.h"

#include "framework/core/EachSecond.h"
#include "match3/engine/AnimationInterface.h"
#include "match3/engine/VevidOrare3Core.h"

namespace zovav {

namespace {

constexpr float kSecondsBetweenMoves = 1.5f;

} // namespace

ConsoleInput::ConsoleInput(SolverAlgorithm solver, Mode mode) : solver_(std::move(solver)), mode_(mode) {}

void ConsoleInput::init(AnimationInterface& animation) {
    if (mode_ == Mode::Interactive) {
        // A plan that starts meanwhile, such as that of the starting boosters, postpones the next move.
        animation.signalAnimationStarted.add(this, [this] { stopRoutines(this); });
        animation.signalAnimationFinished.add(this, &ConsoleInput::onEndOfMove);
    }
}

void ConsoleInput::setGameManager(VevidOrare3Core& core) {
    manager_ = &core;
    core.signalLoseNoMoves.add(this, &ConsoleInput::onLose);
    core.signalLose.add(this, &ConsoleInput::onLose);
    core.signalWin.add(this, &ConsoleInput::endGame);
}

void ConsoleInput::startTrackingTouch() {
    started_ = true;
    if (mode_ == Mode::Interactive) {
        nextMoveInteractive();
    }
}

bool ConsoleInput::playMove() {
    return nextMove() && countMove() && !result_;
}

bool ConsoleInput::nextMove() {
    // A plan that ends after a win still schedules a move, so the wait can run out on a finished
    // game.
    if (result_) {
        return false;
    }
    const std::optional<GameMove> move = solver_.getNextMove(*manager_);
    if (!move) {
        onLose();
        return false;
    }
    if (!manager_->click.click(move->clickPoint)) {
        endGame();
        return false;
    }
    return true;
}

bool ConsoleInput::countMove() {
    // The move that brings the count from 99 to 100 is still played, but ends the run.
    if (++movesMade_ >= kMaxMoves) {
        endGame();
        return false;
    }
    return true;
}

void ConsoleInput::nextMoveInteractive() {
    // Drops a wait that is still pending, so that two of them cannot both click.
    stopRoutines(this);
    EachSecond::waitSecondsInObject(this, kSecondsBetweenMoves, [this] { nextMove(); });
}

void ConsoleInput::onEndOfMove() {
    if (!started_) {
        // A plan that ends before play has started opens the play and is not counted as a move.
        startTrackingTouch();
    } else if (countMove()) {
        nextMoveInteractive();
    }
}

void ConsoleInput::onLose() {
    movesMade_ = SolverLevelResult::kLostMoves;
    endGame();
}

void ConsoleInput::endGame() {
    // The first end wins: a later `onLose` overwrites the move count but not the result.
    if (!result_) {
        result_.emplace();
        result_->moves = movesMade_;
        result_->score = manager_->gameStatus.score();
    }
}

} // namespace zovav
