#pragma once

#include "framework/loading/LoadingTask.h"

namespace zovav::SocialLoading {

/// Starts the social network's SDK and hands the identity that it remembers to the backend client.
LoadingTaskPtr getLoadingTask();

} // namespace zovav::SocialLoading
