#pragma once

#include "shell/popups/MessagePopUp.h"

namespace zovav {

/// Asks whether the player really means to start over.
struct ResetProgressConfirmationPopUp {
    /// Closing it counts as no.
    static PopUpRequest<MessagePopUp> create(GameScene& parent, CallbackVoid onYes, const CallbackVoid& onNo);
};

/// Has the backend reset the player's progress, then logs in again from scratch.
struct ResetProgressRoute {
    /// `callback` runs if nothing was reset: offline, declined or refused.
    static void startResetProgressRoute(GameScene& scene, const CallbackVoid& callback = {});
};

} // namespace zovav
