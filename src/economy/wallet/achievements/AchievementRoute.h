#pragma once

#include "shell/routes/Route.h"

namespace zovav {

/// When the achievements' pop-ups are shown.
struct AchievementRoute {
    /// The hub's launch step: records what is new and congratulates on the last of it.
    static void miniRoute(GameScene& scene, MiniRouteParams& args, const CallbackVoid& next);

    /// Shows the list after a win, once in every 50 to 99 levels.
    static void tryToShowAchievementPopUp(GameScene& scene, const MiniRouteParams& args, CallbackVoid next);

    /// Shows the list.
    static void showPopUp(GameScene& scene, CallbackVoid next = {});
};

} // namespace zovav
