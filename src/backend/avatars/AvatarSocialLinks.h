#pragma once

#include <functional>
#include <string>

#include "framework/core/Callbacks.h"
#include "framework/core/Singleton.h"

namespace zovav {

class GameScene;
class SpriteWidget;

/// What the avatar widgets need of the social folder, which lies above. While one is not set, there are no photos or
/// no log-in.
struct AvatarSocialLinks : Singleton<AvatarSocialLinks> {
    /// Downloads a photo into the widget, in place of any that is still on its way to it. An empty address only does
    /// the latter.
    std::function<void(SpriteWidget& picture, const std::string& url, bool putInCache)> showPhoto;

    std::function<bool()> isLogInAllowed;
    /// Calls `done` however the log-in ends.
    std::function<void(GameScene& scene, CallbackVoid done)> startLogIn;
};

} // namespace zovav
