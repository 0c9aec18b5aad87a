#pragma once

#include "framework/core/Callbacks.h"

namespace zovav {

class GameScene;

/// Logging in to the social network and out of it, behind the scene's busy overlay.
struct SocialLoginRoute {
    /// `callback` is never called when the log-in switches to another profile: the game then loads anew.
    static void logIn(GameScene& scene, const CallbackSuccess& callback = {});
    /// The game goes on with the same player.
    static void logOut(GameScene& scene, const CallbackSuccess& callback = {});
};

} // namespace zovav
