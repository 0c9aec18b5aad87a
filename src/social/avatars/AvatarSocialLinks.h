#pragma once

#include <functional>

#include "framework/core/Callbacks.h"
#include "framework/core/Singleton.h"

namespace zovav {

class GameScene;

/// What the avatar pop-up needs of the social log-in, which app/ sets. While these are not set, there is no log-in.
struct AvatarSocialLinks : Singleton<AvatarSocialLinks> {
    std::function<bool()> isLogInAllowed;
    /// Calls `done` however the log-in ends.
    std::function<void(GameScene& scene, CallbackVoid done)> startLogIn;
};

} // namespace zovav
