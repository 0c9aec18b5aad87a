#pragma once

#include "framework/loading/LoadingTask.h"

namespace zovav::ResourcesLoading {

/// Loads the read-only content. After a re-login it is there already, and the task is empty.
LoadingTaskPtr getResourcesLoadingTask();

} // namespace zovav::ResourcesLoading
