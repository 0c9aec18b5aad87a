#pragma once

#include "framework/core/Callbacks.h"
#include "shell/routes/Route.h"

namespace zovav {

/// The grow-up event on the hub: its start with the welcome scene and the intro, the nest on the map while it runs,
/// and its pop-up.
struct GrowUpEventRoute {
    static constexpr const char* TASK_INTRO_ID = "special-welcome-growupevent";

    /// A step of the launch chain.
    static void miniRoute(GameScene& scene, MiniRouteParams& args, const CallbackVoid& callback);
    static void showGrowUpEventIntro(GameScene& scene, CallbackVoid callback);
    /// Shows or hides the map's nest; a tap on a shown one opens the pop-up, whose close calls `callback`.
    static void initNest(GameScene& scene, bool isGrowUpEventNow, CallbackVoid callback);
    static void showTutorial(GameScene& scene, CallbackVoid callback);
    /// Its play button opens the next level; a close calls `callback`.
    static void openAnimalPopUp(GameScene& scene, const CallbackVoid& callback);
};

} // namespace zovav
