#pragma once

#include "shell/routes/Route.h"

namespace zovav {

/// The hub's step at a league's end: shows the player's place and pays the prize, once.
struct EndMagicBallsRoute {
    static void miniRoute(GameScene& scene, MiniRouteParams& args, CallbackVoid callback);
    /// The end flow over `parentScene`; `callback` follows it, whether it was shown or not.
    static void showPopUP(GameScene& parentScene, CallbackVoid callback);
};

/// The backend enrols the player, so there is nothing to start.
struct MagicBallsStartRoute {
    static void miniRoute(GameScene& scene, MiniRouteParams& args, CallbackVoid callback);
};

/// Shows how the league works at the first hub arrival of each league the player is in.
struct MagicBallsTutorialPopUpRoute {
    static void miniRoute(GameScene& scene, MiniRouteParams& args, CallbackVoid callback);
    static void showPopUp(GameScene& scene, CallbackVoid callback);
};

} // namespace zovav
