#pragma once

#include "shell/routes/Route.h"

namespace zovav {

/// The system's permission for notifications. This platform has none to ask for.
struct PushSupport {
    static bool hasGivenPermissions() { return true; }
    static void askForPermissions() {}
};

/// Makes sure that the device lets pushes through. No flow waits for the system's answer.
struct PushPermissionRoute {
    static constexpr bool needInteractivePermissions = false;

    static bool hasPermissions() { return PushSupport::hasGivenPermissions(); }

    static void onLaunch() { askNonInteractive(nullptr); }
    static void askNonInteractive(const CallbackVoid& callback);
    static void checkPushPermissions(GameScene& scene, const CallbackVoid& callback);

    /// Asks the player first, with a pop-up of the game's own. `callback` runs once, whatever the answer.
    static void askInteractive(GameScene& scene, const CallbackVoid& callback);
};

/// The hub's launch step.
struct PushMiniRoute {
    static void miniRoute(GameScene& scene, MiniRouteParams& args, const CallbackVoid& next);
};

/// Asks whether the game may send reminders.
struct NotificationPopUp {
    /// Closing it, or its being dropped, counts as no.
    static void create(GameScene& parent, CallbackVoid onYes, const CallbackVoid& onNo);
};

} // namespace zovav
