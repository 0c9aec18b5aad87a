#pragma once

#include "framework/core/Callbacks.h"
#include "shell/routes/Route.h"

namespace zovav {

class TreasureChestPopUp;

/// The treasure chest on the hub: the step that starts it and shows its pop-up.
struct TreasureChestEventRoute {
    static void miniRoute(GameScene& scene, MiniRouteParams& args, const CallbackVoid& callback);
    /// A close calls `callback`; the play button opens the next level instead.
    static void openEventPopUp(GameScene& scene, const CallbackVoid& callback, CallbackVoid onPopUpCreated);
    static void configureEventPopUp(TreasureChestPopUp& popUp);
};

} // namespace zovav
