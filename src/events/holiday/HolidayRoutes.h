#pragma once

#include "events/holiday/HolidayPopUps.h"
#include "framework/core/Callbacks.h"
#include "shell/routes/Route.h"

namespace zovav {

/// The hub's step that hands out a holiday gift that has come due; also run after each bought holiday look.
struct HolidayGiftRoute {
    static void miniRoute(GameScene& scene, MiniRouteParams& args, CallbackVoid callback);
    /// Calls back at once while no holiday runs or no gift is due.
    static void giveGift(GameScene* scene, CallbackVoid callback);
    static void showHolidayGiftPopUp(GameScene& scene, HolidayGiftPopUp::Params params, CallbackVoid callback);
    static void addGift(const HolidayGiftPopUp::Params& params);
};

/// The hub's step that would start a holiday; there is no start to make.
struct HolidayStartRoute {
    static void miniRoute(GameScene& scene, MiniRouteParams& args, CallbackVoid callback);
};

} // namespace zovav
