#pragma once

#include "backend/rewards/BonusGift.h"
#include "framework/core/Callbacks.h"
#include "shell/routes/Route.h"

namespace zovav {

/// The hub's step that hands out a holiday gift that has come due; also run after each bought holiday look.
struct HolidayGiftRoute {
    struct Params {
        BonusGift gift;
        int giftId = 1; ///< 1 to 3.
    };

    static void miniRoute(GameScene& scene, MiniRouteParams& args, const CallbackVoid& callback);
    /// Calls back at once while no holiday runs or no gift is due.
    static void giveGift(GameScene* scene, const CallbackVoid& callback);
    /// The gift's box opens and the gift is paid, once, as it does. A further gift due follows once it has closed.
    static void showHolidayGiftPopUp(GameScene& scene, Params params, const CallbackVoid& callback);
    static void addGift(const Params& params);
    /// The hub's holiday widget shows what the gift changed.
    static void refreshGuiOnAllDecorBought(GameScene* scene);
};

/// The hub's step that would start a holiday; there is no start to make.
struct HolidayStartRoute {
    static void miniRoute(GameScene& scene, MiniRouteParams& args, const CallbackVoid& callback);
};

} // namespace zovav
