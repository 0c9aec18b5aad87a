#pragma once

#include <string_view>

#include "shell/popups/MessagePopUp.h"
#include "shell/routes/Route.h"

// The three requests that the hub may make on arrival. Each pop-up calls exactly one of its two callbacks.

namespace zovav {

/// Asks for a rating in the store. Its marks stay on the device for good.
struct RateGamePopUp {
    static constexpr std::string_view STORAGE_LIKE_SHOWN = "rate.shown";
    static constexpr std::string_view STORAGE_LIKE_LIKED = "rate.liked";

    static PopUpRequest<MessagePopUp> create(GameScene& parent, const CallbackVoid& onClose, CallbackVoid onRateClick);

    static void markRated();
    static void markShown();
    static bool isRated();
    /// The launch at which it last showed; 0 for never.
    static int getLastShownLaunch();
};

/// Shows the rate prompt after a won level, more rarely the longer the game has been played.
struct RateMiniRoute {
    static void miniRoute(GameScene& scene, MiniRouteParams& args, CallbackVoid next);
    static bool isTimeToShow(const MiniRouteParams& args);
    static void startRateRoute(GameScene& scene, CallbackVoid next);
};

/// Invites the player to the game's page on the social network.
struct LikeGamePopUp {
    static constexpr std::string_view STORAGE_LIKE_SHOWN = "like.shown";
    static constexpr std::string_view STORAGE_LIKE_LIKED = "like.liked";

    static PopUpRequest<MessagePopUp> create(GameScene& parent, const CallbackVoid& onClose, CallbackVoid onLikeClick);

    static void markLiked();
    static void markShown();
    static bool isLiked();
    static bool isShown();
};

/// Shows the like prompt, once on a device.
struct LikeMiniRoute {
    static void miniRoute(GameScene& scene, MiniRouteParams& args, CallbackVoid next);
    static bool isTimeToShow(const MiniRouteParams& args);

    /// Opens the game's page: in the network's app if that is installed, or else in the browser.
    static void openGameGroup();
};

/// Says that a newer version has more levels.
struct UpdateGamePopUp {
    static PopUpRequest<MessagePopUp> create(GameScene& parent, const CallbackVoid& onClose,
                                             CallbackVoid onUpdateClick);
};

/// Shows the update prompt to a player who has finished this version's levels.
struct UpdateGameMiniRoute {
    /// Considers it on the first run of the launch chain only.
    static void miniRoute(GameScene& scene, MiniRouteParams& args, const CallbackVoid& next);

    /// False, with `callback` called at once, when there is nothing to update to.
    static bool startUpdateRoute(GameScene& scene, const CallbackVoid& callback);
    static bool newLevelAvailable();
};

} // namespace zovav
