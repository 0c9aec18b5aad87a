#pragma once

#include "framework/loading/LoadingTask.h"

namespace zovav::PushNotificationLoading {

/// Plans and cancels the reminders that lives and the wheel ask for. Once a login, before their managers start.
void followWallet();

/// Plans the reminders to come back.
LoadingTaskPtr getLoadingTask();

} // namespace zovav::PushNotificationLoading
