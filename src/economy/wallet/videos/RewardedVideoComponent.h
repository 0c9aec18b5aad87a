#pragma once

#include "framework/core/Routine.h"
#include "shell/widgets/Buttons.h"
#include "shell/widgets/StateLayout.h"

namespace zovav {

/// The coin shop's coins for a video, `<coins-video-offer/>`. It hides on a device without adverts.
class RewardedVideoComponent : public Component {
public:
    enum class RewardedVideoState { Available = 1, NotAvailable, Wait };

    static RewardedVideoState getState();
    /// When the next video is due, by the interval that the backend has set.
    static int64_t getEndTime();

    /// Raised when a video that was started here has ended, with or without a reward. The shop has left the screen by
    /// then, without its close signal.
    Signal<> signalOnWatchClick;

protected:
    void configure(Attributes& attributes) override;
    void onStart() override;

private:
    static void scheduleNotificationsIfNeeded();

    void refresh();
    void onWatchVideoClick();

    Bound<CandyButton> watchVideoBtn_{this, "watchVideoBtn"};
    Bound<Label> timer_{this, "timer/time"};
    Bound<StateLayout> rewardedVideoState_{this, "rewardedVideoState"};
    bool isWatchVideoClicked_ = false;
};

/// The mark on the coin shop's button that a free video is waiting: `<coins-video-mark/>`.
class CoinsRewardedVideoButton : public Component {
protected:
    void onStart() override;

private:
    Bound<StateLayout> rewardedVideoState_{this, "rewardedVideoState"};
};

} // namespace zovav
