#pragma once

#include "backend/actions/PendingAction.h"

namespace zovav {

/// Every kind of pending action, for the game's queue and the development server alike.
PendingActionRegistry allPendingActionKinds();

} // namespace zovav
