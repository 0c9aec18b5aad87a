/*
 * Decides whether the coin shop can offer a video for coins, must count down to it or has nothing
 * to offer, and starts the video on a tap. Both components read the same static state, worked out
 * anew at each call from the player record and the adverts. The shop's offer refreshes by its
 * timer or by polling, while the button's mark refreshes every second.
 */
#include "economy/wallet/videos/RewardedVideoComponent.h"

#include "backend/client/Api.h"
#include "backend/client/ApiOnline.h"
#include "economy/wallet/videos/TaskRewardedVideoRoute.h"
#include "framework/core/EachSecond.h"
#include "services/adverts/RewardedAds.h"
#include "services/push/PushNotificationsManager.h"
#include "shell/popups/PopUp.h"

namespace zovav {

RewardedVideoComponent::RewardedVideoState RewardedVideoComponent::getState() {
    if (!RewardedAds::isSupported() || !ApiOnline::isOnline() || getEndTime() <= 0) {
        return RewardedVideoState::NotAvailable;
    }
    if (TimeUtilsMS::Now() < getEndTime()) {
        return RewardedVideoState::Wait;
    }
    return RewardedAds::canShowRewarded() ? RewardedVideoState::Available : RewardedVideoState::NotAvailable;
}

int64_t RewardedVideoComponent::getEndTime() {
    const Player& player = Api::Instance().currentPlayer();
    int64_t endTime = 0;
    // An overflowing sum becomes 0, which `getState` reads as NotAvailable. A last watch at
    // 1,000,000 with an interval of 600,000 makes the next one due at 1,600,000.
    return __builtin_add_overflow(player.lastRewardedVideoWatch, player.rewardedVideoEvery, &endTime) ? 0 : endTime;
}

void RewardedVideoComponent::configure(Attributes&) {
    setVisible(RewardedAds::isSupported());
}

void RewardedVideoComponent::onStart() {
    watchVideoBtn_->signalOnClick.add(this, &RewardedVideoComponent::onWatchVideoClick);
    timer_->signalOnTimeUp.add(this, &RewardedVideoComponent::refresh);
    refresh();
}

void RewardedVideoComponent::refresh() {
    const RewardedVideoState state = getState();
    rewardedVideoState_->setState(state);
    if (state == RewardedVideoState::NotAvailable) {
        // Each look that still finds nothing books the next, so the polling stops by itself at
        // Wait or Available.
        EachSecond::waitSecondsInObject(this, 1, [this] { refresh(); });
    } else if (state == RewardedVideoState::Wait) {
        timer_->startTimer(getEndTime());
    }
}

void RewardedVideoComponent::onWatchVideoClick() {
    PopUp* shop = node().findAbove<PopUp>();
    GameScene* scene = GameScene::activeScene();
    // The flag comes last in the chain, so a tap refused by the first two checks does not use up
    // the only start.
    if (!scene || (shop && shop->hideStarted()) || std::exchange(isWatchVideoClicked_, true)) {
        return;
    }
    if (shop) {
        shop->hide();
    }
    // Holds the signal and not `this`, as the shop has been hidden and may be gone when the video
    // ends.
    const auto onEnd = [signal = watchEnded_] {
        if (GameScene::activeScene()) {
            signal->raise();
        }
        scheduleNotificationsIfNeeded();
    };
    TaskRewardedVideoRoute::startRewardedVideoRoute(RewardedVideoReferrer::BuyCoinsFreeVideo, *scene, onEnd);
}

void RewardedVideoComponent::scheduleNotificationsIfNeeded() {
    if (TimeUtilsMS::Now() < getEndTime()) {
        // The old reminder goes first, so that two videos do not leave two reminders.
        PushNotificationsManager::cancelNotification(PushId::PUSH_ID_COINS_POPUP_REWARDED);
        PushNotificationsManager::scheduleCoinsPopUpRewardedNotification();
    }
}

void CoinsRewardedVideoButton::onStart() {
    EachSecond::Instance().signalEachSecond.add(this, &CoinsRewardedVideoButton::refresh);
    refresh();
}

void CoinsRewardedVideoButton::refresh() {
    rewardedVideoState_->setState(RewardedVideoComponent::getState());
}

} // namespace zovav
