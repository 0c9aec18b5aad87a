#pragma once

#include "framework/loading/LoadingTask.h"

namespace zovav {

/// Joins the social folder to the login, the avatars, the lives pop-up and the hub.
void connectSocial();

namespace SocialLoading {

/// Starts the social network's SDK and hands the identity that it remembers to the backend client.
LoadingTaskPtr getLoadingTask();

} // namespace SocialLoading
} // namespace zovav
