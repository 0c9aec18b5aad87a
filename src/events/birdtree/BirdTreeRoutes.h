#pragma once

#include <cstdint>

#include "framework/core/Callbacks.h"
#include "shell/routes/Route.h"

namespace zovav {

class LevelPopUp;

/// After a won level of the streak. The play button leads to the next level and ends the arrival's other steps.
struct BirdTreeCongratulationRoute {
    static void startBirdTreeCongratulationRoute(const CallbackVoid& callback);
};

/// The hub's step that shows how the streak works, at most every seven minutes.
struct BirdTreeInfoChooseSceneRoute {
    static constexpr int64_t MIN_BIRDTREE_EVENT_POPUP_INTERVAL = 7LL * 60 * 1000;
    static constexpr const char* STORAGE_BIRDTREE_EVENT_SHOWN_TIME = "birdTreeLastTimePopUpShown";

    static void miniRoute(GameScene& scene, MiniRouteParams& args, CallbackVoid callback);
    static bool isTimeToShowPopUp();
    /// True after the play button, false after a close or when the streak does not run: one answer a showing.
    static void showBirdTreeEventPopUp(const CallbackSuccess& callback);
    static void openNextLevel();

    static int64_t lastTimePopUpWasShown();
    static void setLastTimePopUpWasShown(int64_t time);
};

/// From the streak's button on the pre-level pop-up, to its rules and back to the level.
struct BirdTreeLevelPopUpRoute {
    static void showBirdTreeEventInfoRoute(LevelPopUp& levelPopUp);
};

} // namespace zovav
