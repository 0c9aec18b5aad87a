#pragma once

#include "framework/core/Signal.h"
#include "stage/widgets/Label.h"

namespace zovav {

/// Counts its label "time" down to a moment, while it is shown: `<timer-plate class="BackwardTimer"/>`.
class BackwardTimer : public Component {
public:
    /// A moment that has passed raises `signalOnTimeUp` inside this call, so listen first.
    void startTimer(int64_t endTime);
    void updateTimer();
    bool isSet() const { return endTime_ != 0; }

    /// Raised once for each start.
    SignalVoid signalOnTimeUp;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    MaybeBound<Label> timerLabel_{this, "time"};
    int64_t endTime_ = 0;
    bool isTimeUpCalled_ = false;
};

} // namespace zovav
