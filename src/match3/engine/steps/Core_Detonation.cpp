/*
 * Takes a run from its cause to its end: create, detonate, settle, finish. SingleDetonation is a
 * thin handle whose calls go back to the core's steps, while Core_Detonation holds the active flag
 * and the queue of delayed actions, which can outlive a run. Settling alternates conditional
 * fruits, delayed actions and gravity until none of them has anything left to do. A run must be
 * finished once, because only finishDetonation clears the flag.
 */
#include "match3/engine/steps/Core_Detonation.h"

#include "match3/engine/AnimationInterface.h"
#include "match3/engine/VevidOrare3Core.h"
#include "platform/Log.h"

#include <stdexcept>

namespace zovav {

void SingleDetonation::detonateFigureAtPoint(Point point) {
    if (const std::optional<Figure> figure = core_->findFigures.findFigureAt(point)) {
        core_->calculateDetonation.detonateFigureAndAnimate(*figure, 0, 0, point);
        hasSomethingDetonated_ = true;
    } else {
        core_->click.showBlockedCell(point);
    }
}

void SingleDetonation::startSimulation() {
    while (core_->detonation.detonateAndFallDown()) {
        hasSomethingDetonated_ = true;
    }
}

void SingleDetonation::subtractMove() {
    core_->gameRunner.useMove();
}

void SingleDetonation::finish() {
    core_->detonation.finishDetonation(*this);
}

SingleDetonation Core_Detonation::createDetonation(SingleDetonationMode mode) {
    if (std::exchange(isCalculationActive_, true)) {
        Log::error("The calculation is already running");
    }
    const SingleDetonation run(core_, mode);
    for (const SingleDetonationCallback& callback : algorithm_.hooks.callbacksDetonationStart) {
        callback(run);
    }
    return run;
}

SingleDetonation Core_Detonation::getAddBonusScore() {
    SingleDetonation run = createDetonation(SingleDetonationMode::SystemInitiated);
    // An empty std::function throws when called, so the hook must be set before the bonus run.
    hookAddBonusScore();
    run.startSimulation();
    return run;
}

void Core_Detonation::addDelayedAction(DelayedAction action) {
    delayedActions_.push_back(std::move(action));
}

void Core_Detonation::onBeforeStartAnimation() {
    if (!core_.solver.isSolverStatisticsMode()) {
        algorithm_.animation().signalAnimationStarted.raise();
    }
}

// A fall may give conditional fruits and waiting actions a new chance, so both are tried again
// after each step that moved something. Falls alone do not count in the result.
bool Core_Detonation::detonateAndFallDown() {
    bool hasActed = false;
    do {
        hasActed |= detonateConditionalFruits();
        hasActed |= processActions();
    } while (core_.fallDown.fallDown() > 0);
    return hasActed;
}

bool Core_Detonation::detonateConditionalFruits() {
    if (algorithm_.hooks.calculatorConditionalFruit.empty()) {
        return false;
    }
    bool hasDetonated = false;
    table_.forEach([&](Cell& cell, Point point) {
        if (cell.hasFruit() && cell.fruit->isConditionalFruit) {
            hasDetonated |= core_.calculateDetonation.detonateConditionalPoint(point, cell, DetonationStartDelay_Other);
        }
    });
    return hasDetonated;
}

bool Core_Detonation::processActions() {
    if (delayedActions_.empty()) {
        return false;
    }
    if (std::exchange(isProcessingActions_, true)) {
        throw std::logic_error("processActions called while another processActions is processing");
    }
    // Actions that are added meanwhile wait for the next pass.
    std::vector<DelayedAction> actions = std::exchange(delayedActions_, {});
    bool hasActed = false;
    for (DelayedAction& action : actions) {
        if (action()) {
            hasActed = true;
        } else {
            // The action goes behind those queued so far in this pass: if A adds C and then
            // returns false, the next pass sees C before A.
            addDelayedAction(std::move(action));
        }
    }
    isProcessingActions_ = false;
    return hasActed;
}

void Core_Detonation::finishDetonation(SingleDetonation& run) {
    bool settleAgain = false;
    for (const DetonationFinishedCallback& callback : algorithm_.hooks.callbacksDetonationFinish) {
        // The |= does not short-circuit, so every callback gets its turn. One true is enough to
        // settle the board again, after which the callbacks are not asked a second time.
        settleAgain |= callback(run);
    }
    if (settleAgain) {
        run.hasSomethingDetonated_ = true;
        run.startSimulation();
    }
    core_.findMoves.findPossibleMoves(run);

    // The flag is cleared only after the move search, which may shuffle and settle the board
    // again, and before the animation starts.
    if (!std::exchange(isCalculationActive_, false)) {
        Log::error("The calculation finished more than once");
    }
    algorithm_.prepareForAnimationStart();
    algorithm_.taskPlanner.startAnimation();
    if (run.isUserInitiated()) {
        core_.gameRunner.onUserAction();
    }
}

} // namespace zovav
