#pragma once

#include "services/push/NotificationsInfoHolder.h"

namespace zovav {

/// Asks the push server to plan and cancel reminders. Plans wait here until the device has a push token; one whose
/// request fails is lost.
class PushNotificationsManager {
public:
    /// Sends the waiting plans as soon as the token is known.
    static void init();

    /// The five reminders to come back, counted from now.
    static void scheduleNotificationsOnAppLaunch();

    static void scheduleConstructionNotification(const PushInfoParams& infoParams);
    static void cancelConstructionPushNotification(int taskId);
    static std::string_view constructionTaskIdToPushId(int taskId);

    static void scheduleFullLivesNotification(const PushInfoParams& infoParams);
    static void scheduleUnlimitedLivesNotification(const PushInfoParams& infoParams);
    static void scheduleDailyBonusNotification();
    static void scheduleCoinsPopUpRewardedNotification();

    /// Cancels the kind on the server, and its plan here if that is still waiting.
    static void cancelNotification(std::string_view pushId);

    static void sendAll();
};

} // namespace zovav
