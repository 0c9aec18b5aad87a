/*
 * Turns what the life and daily bonus managers signal into calls on PushNotificationsManager, and
 * builds the list of push steps for a launch. followWallet connects the handlers first; the
 * launch's list runs after the managers have started, and reads the last spin from
 * DailyBonusManager. On both paths the wheel's reminder replaces planned reminder 1.
 */
#include "app/startup/PushNotificationLoading.h"

#include "backend/progress/GameStory.h"
#include "backend/progress/PlayerProgress.h"
#include "economy/wallet/daily/DailyBonusManager.h"
#include "economy/wallet/lives/LifeManager.h"
#include "framework/loading/LoadingTasks.h"
#include "services/push/PushNotificationsManager.h"
#include "services/push/PushPermissionRoute.h"

namespace zovav::PushNotificationLoading {
namespace {

/// A player who will be reminded of the wheel tomorrow needs no second reminder.
void cancelDayOneIfWheelReminds() {
    const int64_t lastSpin = DailyBonusManager::Instance().dailyBonusTimeUsage.getValue();
    // A spin counts only while it is younger than the interval, and the next level must lie above
    // the limit: a player whose next level equals it keeps the reminder.
    if (lastSpin > TimeUtilsMS::Now() - NotificationsInfoHolder::DAILY_BONUS_USAGE_INTERVAL &&
        playerNextLevel() > GameStory::EXTRA_PUSHES_TILL_LEVEL) {
        PushNotificationsManager::cancelNotification(PushId::PUSH_ID_PLANNED_REMINDER_1);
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
    PushNotificationsManager::cancelNotification(
        push == LifeManager::Push::FullLives ? PushId::PUSH_ID_FULL_LIVES : PushId::PUSH_ID_UNLIMITED_LIVES);
}

void planWheelPush() {
    PushNotificationsManager::scheduleDailyBonusNotification();
    PushNotificationsManager::cancelNotification(PushId::PUSH_ID_PLANNED_REMINDER_1);
}

} // namespace

void followWallet() {
    // Connected ahead of the managers' init, so a push planned during init already reaches its
    // handler.
    LifeManager::Instance().signalOnPlanPush.add(nullptr, planLivesPush);
    LifeManager::Instance().signalOnCancelPush.add(nullptr, cancelLivesPush);
    DailyBonusManager::Instance().signalOnPlanPush.add(nullptr, planWheelPush);
}

LoadingTaskPtr getLoadingTask() {
    // The cancelling follows the scheduling, which could otherwise plan the reminder again.
    return LoadingTaskList::createFromSyncMethods({
        PushPermissionRoute::onLaunch,
        PushNotificationsManager::scheduleNotificationsOnAppLaunch,
        cancelDayOneIfWheelReminds,
        PushNotificationsManager::init,
    });
}

} // namespace zovav::PushNotificationLoading
