#pragma once

#include "economy/store/widgets/BackwardTimer.h"
#include "shell/widgets/Buttons.h"
#include "shell/widgets/StateLayout.h"

namespace zovav {

/// The coin shop's coins for a video, `<coins-video-offer/>`. It hides on a device without adverts.
class RewardedVideoComponent : public Component {
    /// Shared with the video, which outlives the shop.
    std::shared_ptr<Signal<>> watchEnded_ = std::make_shared<Signal<>>();

public:
    enum class RewardedVideoState { Available = 1, NotAvailable, Wait };

    static RewardedVideoState getState();
    /// When the next video is due, by the interval that the backend has set.
    static int64_t getEndTime();

    /// Raised when a video that was started here has ended, with or without a reward. The shop has left the screen by
    /// then, without its close signal.
    Signal<>& signalOnWatchClick = *watchEnded_;

protected:
    void configure(Attributes& attributes) override;
    void onStart() override;

private:
    static void scheduleNotificationsIfNeeded();

    void refresh();
    void onWatchVideoClick();

    Bound<CandyButton> watchVideoBtn_{this, "watchVideoBtn"};
    Bound<BackwardTimer> timer_{this, "timer"};
    Bound<StateLayout> rewardedVideoState_{this, "rewardedVideoState"};
    bool isWatchVideoClicked_ = false;
};

/// The mark on the coin shop's button that a free video is waiting: `<coins-video-mark/>`.
class CoinsRewardedVideoButton : public Component {
protected:
    void onStart() override;

private:
    void refresh();

    Bound<StateLayout> rewardedVideoState_{this, "rewardedVideoState"};
};

} // namespace zovav
