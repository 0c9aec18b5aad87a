/*
 * Connects the wallet's push signals to PushNotificationsManager, starts the advert managers, and
 * plans the launch's pushes once per process. followWalletWithPushes has to run before the life
 * and daily bonus managers signal anything, and the pushes task after the last spin is known.
 * dropManagers undoes the advert part only; the LaunchPushes flag outlives a re-login.
 */
#include "app/startup/ServicesLoading.h"

#include "backend/progress/GameStory.h"
#include "backend/progress/PlayerProgress.h"
#include "economy/wallet/daily/DailyBonusManager.h"
#include "economy/wallet/lives/LifeManager.h"
#include "economy/wallet/videos/StartingBoosterRewardManager.h"
#include "framework/loading/LoadingTasks.h"
#include "services/adverts/InterstitialManager.h"
#include "services/adverts/RewardedAds.h"
#include "services/adverts/RewardedVideoManager.h"
#include "services/push/PushNotificationsManager.h"
#include "services/push/PushPermissionRoute.h"
#include "shell/config/GameConfig.h"

namespace zovav::ServicesLoading {
namespace {

// Kept apart from the managers, so that dropping them does not make the launch's pushes due again.
struct LaunchPushes : Singleton<LaunchPushes> {
    bool werePlanned = false;
};

/// A player who will be reminded of the wheel tomorrow needs no second reminder.
void cancelDayOneIfWheelReminds() {
    const int64_t lastSpin = DailyBonusManager::Instance().dailyBonusTimeUsage.getValue();
    // Both conditions must hold. A spin exactly one interval old no longer counts, and neither
    // does a next level equal to the limit.
    if (lastSpin > TimeUtilsMS::Now() - NotificationsInfoHolder::kDailyBonusUsageInterval &&
        playerNextLevel() > GameStory::kExtraPushesTillLevel) {
        PushNotificationsManager::cancelNotification(PushId::kPlannedReminder1);
    }
}

void planLivesPush(LifeManager::Push push, int64_t interval) {
    if (push == LifeManager::Push::FullLives) {
        PushNotificationsManager::scheduleFullLivesNotification({.interval = interval});
    } else {
        PushNotificationsManager::scheduleUnlimitedLivesNotification({.interval = interval});
    }
}

void cancelLivesPush(LifeManager::Push push) {
    PushNotificationsManager::cancelNotification(push == LifeManager::Push::FullLives ? PushId::kFullLives
                                                                                      : PushId::kUnlimitedLives);
}

// The wheel's own reminder takes the place of planned reminder 1, as in the check at launch.
void planWheelPush() {
    PushNotificationsManager::scheduleDailyBonusNotification();
    PushNotificationsManager::cancelNotification(PushId::kPlannedReminder1);
}

} // namespace

// Each call adds the three handlers without looking for earlier ones, so call it once for each set
// of manager instances.
void followWalletWithPushes() {
    LifeManager::Instance().signalOnPlanPush.add(nullptr, planLivesPush);
    LifeManager::Instance().signalOnCancelPush.add(nullptr, cancelLivesPush);
    DailyBonusManager::Instance().signalOnPlanPush.add(nullptr, planWheelPush);
}

LoadingTaskPtr getAdvertsTask() {
    // The ad ids are set first, so that they are in place when the advert managers start.
    return LoadingTaskList::createFromSyncMethods({
        [] { RewardedAds::setConfig(GameConfig::rewardedAdsId()); },
        [] { RewardedVideoManager::Instance().init(); },
        [] { InterstitialManager::Instance().init(); },
        [] { StartingBoosterRewardManager::Instance().init(); },
    });
}

LoadingTaskPtr getPushNotificationsTask() {
    return LoadingTaskSimple::createSync([] {
        // The exchange returns the old value: the first run gets false and goes on, later ones get
        // true and leave. The flag is read when the task runs, not when it is built, and is set
        // before the steps, so one that throws is not repeated.
        if (std::exchange(LaunchPushes::Instance().werePlanned, true)) {
            return;
        }
        PushPermissionRoute::onLaunch();
        PushNotificationsManager::scheduleNotificationsOnAppLaunch();
        // Has to follow the scheduling, or the reminder could be planned again after it was
        // cancelled.
        cancelDayOneIfWheelReminds();
        PushNotificationsManager::init();
    });
}

void dropManagers() {
    RewardedVideoManager::relogin();
    InterstitialManager::relogin();
    StartingBoosterRewardManager::relogin();
}

} // namespace zovav::ServicesLoading
