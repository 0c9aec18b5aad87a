#pragma once

#include "framework/loading/LoadingTask.h"

namespace zovav::ManagerLoading {

/// Starts the managers in their fixed order, once the player is known. Built afresh for every login; the
/// catalogues and the launch's pushes are part of the first only.
LoadingTaskPtr getLoadingTask();

/// Drops the managers that mirror the player, before a re-login starts them again.
void dropManagers();

} // namespace zovav::ManagerLoading
