/*
 * Routes a tap to the waiting single-point booster or to the normal click rules, and drops it
 * while a calculation is running. Starting or stopping touch tracking does nothing until an input
 * source is attached.
 */
#include "match3/engine/steps/Core_Input.h"

#include "match3/engine/ShuffleMatch3Input.h"
#include "match3/engine/VevidOrare3Core.h"
#include "platform/Log.h"

namespace zovav {

void Core_Input::setUserInput(ShuffleMatch3Input& input) {
    userInput_ = &input;
    input.init(algorithm_.animation());
    input.setGameManager(core_);
}

bool Core_Input::canClickOnPoint(Point point) const {
    if (core_.boosters.shouldApplySinglePointBooster()) {
        return core_.boosters.canApplyBooster(point);
    }
    const Cell* cell = table_.getCell(point);
    return cell != nullptr && cell->canDetonateCell();
}

void Core_Input::click(Point point) {
    if (core_.detonation.isCalculationActive()) {
        Log::warning("[Core_Input] prevent double click");
    } else if (core_.boosters.shouldApplySinglePointBooster()) {
        // A waiting booster claims the tap even where it cannot be applied, so a misplaced tap
        // does not turn into a normal move.
        core_.boosters.applyBoosterToPointIfCan(point);
    } else if (canClickOnPoint(point)) {
        core_.click.click(point);
    }
}

void Core_Input::startTrackingTouch() {
    if (userInput_ != nullptr) {
        userInput_->startTrackingTouch();
    }
}

void Core_Input::stopTrackingTouch() {
    if (userInput_ != nullptr) {
        userInput_->stopTrackingTouch();
    }
}

} // namespace zovav
