#pragma once

#include "shell/routes/Route.h"

namespace zovav {

/// The hub's step at a league's end: shows the player's place and pays the prize, once.
struct EndMagicBallsRoute {
    static void miniRoute(GameScene& scene, MiniRouteParams& args, CallbackVoid callback);
    /// The end flow over `parentScene`: `callback` runs once, when the player collects or closes.
    static void showPopUP(GameScene& parentScene, CallbackVoid callback);
    /// The same, with `onGone` once the pop-up has left the screen or could not open.
    static void showPopUP(GameScene& parentScene, CallbackVoid callback, CallbackVoid onGone);
};

/// The backend enrols the player, so there is nothing to start.
struct MagicBallsStartRoute {
    static void miniRoute(GameScene& scene, MiniRouteParams& args, const CallbackVoid& callback);
};

/// Shows how the league works at the first hub arrival of each league the player is in, and again whenever the
/// league pop-up's info button asks.
struct MagicBallsTutorialPopUpRoute {
    static void miniRoute(GameScene& scene, MiniRouteParams& args, CallbackVoid callback);
    /// In info mode the play button goes on to the pre-level pop-up of the player's next level.
    static void showPopUp(GameScene& chooseLevelScene, bool isMagicBallsInfo, CallbackVoid callback);
};

} // namespace zovav
