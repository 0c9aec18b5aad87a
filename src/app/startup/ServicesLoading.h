#pragma once

#include "framework/loading/LoadingTask.h"

/// The steps that adverts and pushes take among the managers.
namespace zovav::ServicesLoading {

/// Plans and cancels the reminders that lives and the wheel ask for. It comes before their managers start.
void followWalletWithPushes();

LoadingTaskPtr getAdvertsTask();

/// Plans the reminders to come back. It does nothing after a re-login.
LoadingTaskPtr getPushNotificationsTask();

void dropManagers();

} // namespace zovav::ServicesLoading
