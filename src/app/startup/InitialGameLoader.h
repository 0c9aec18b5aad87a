#pragma once

#include "framework/loading/LoadingTask.h"

/// The start-up: one weighted tree of loading tasks, run behind the loading screen.
namespace zovav::InitialGameLoader {

void startInitialLoading();

/// The end of every login, the first and those after a switch of profile or a reset.
LoadingTaskPtr getOpenFirstSceneTask();

} // namespace zovav::InitialGameLoader
