#pragma once

#include "framework/util/TimeUtilsMS.h"
#include "services/promotion/PromoGames.h"
#include "shell/routes/Route.h"

namespace zovav {

/// Decides when our other games are promoted, and which. Each `callback` runs once the pop-up has gone, or at once
/// if there is nothing to show.
class CrossPromoRoute {
public:
    static constexpr int64_t SHOW_POPUP_DELTATIME_MS = 36 * TimeUtilsMS::kHour;
    static constexpr std::string_view kQuenby = "quenby";

    /// The hub's launch step: Quenby once on each device, and otherwise any game on a fresh start, every 36 hours.
    static void miniRoute(GameScene& scene, MiniRouteParams& args, CallbackVoid callback);

    /// A game's own pop-up, or else the list.
    static void showPromo(GameScene& scene, CallbackVoid callback);

    /// The hub's button. Without a list it does nothing, and does not call back.
    static void showRightPanelPromoPopUp(GameScene& scene, CallbackVoid callback);

    /// Whether there is a list to show.
    static bool hasPromoInfo();
    /// Whether that game's own pop-up is being promoted.
    static bool isContainsConcretePromo(std::string_view customId);

    /// A random game of the custom zone that has a pop-up and is not installed, or null. Quenby counts three times.
    static PromoGamePtr pickCustomPromo();
};

} // namespace zovav
