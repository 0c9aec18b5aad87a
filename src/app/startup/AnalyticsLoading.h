#pragma once

#include "framework/loading/LoadingTask.h"

namespace zovav::AnalyticsLoading {

/// Registers the analytics providers, in the order in which they get every later call.
LoadingTaskPtr getLoadingTask();

/// Tells the analytics who the player is, and starts the counters.
LoadingTaskPtr getAfterManagersLoadedTask();

} // namespace zovav::AnalyticsLoading
