/*
 * Counts down to an end time on a label, refreshed each second while enabled, and raises
 * signalOnTimeUp once per startTimer. That first refresh happens inside startTimer, so listeners
 * must be added before it.
 */
#include "economy/store/widgets/BackwardTimer.h"

#include "framework/core/EachSecond.h"
#include "framework/text/TimeFormatMS.h"
#include "framework/util/TimeUtilsMS.h"

namespace zovav {

void BackwardTimer::startTimer(int64_t endTime) {
    endTime_ = endTime;
    isTimeUpCalled_ = false;
    updateTimer();
}

void BackwardTimer::updateTimer() {
    if (!timerLabel_ || !isSet()) {
        return;
    }
    const int64_t remaining = std::max<int64_t>(endTime_ - TimeUtilsMS::Now(), 0);
    timerLabel_->setText(TimeFormatMS::formatTime(remaining));
    // The flag is set before the signal goes out, so a listener that causes another refresh cannot
    // raise it twice.
    if (remaining == 0 && !std::exchange(isTimeUpCalled_, true)) {
        signalOnTimeUp.raise();
    }
}

void BackwardTimer::onEnable() {
    EachSecond::Instance().signalEachSecond.add(this, &BackwardTimer::updateTimer);
}

void BackwardTimer::onDisable() {
    if (EachSecond* scheduler = EachSecond::existing()) {
        scheduler->signalEachSecond.remove(this);
    }
}

} // namespace zovav
