#pragma once

#include "framework/loading/LoadingTask.h"

/// What runs once a launch, before the player is known.
namespace zovav::EssentialLoading {

/// Storage, sound and texts: all that is needed to ask for the player's consent.
LoadingTaskPtr getPreConsentLoadingTasks();

/// The services that talk to others, and so must wait for that consent.
LoadingTaskPtr getPostConsentLoadingTasks();

} // namespace zovav::EssentialLoading
