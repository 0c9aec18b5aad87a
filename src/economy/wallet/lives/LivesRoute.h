#pragma once

#include "economy/wallet/WalletRoute.h"
#include "framework/core/Singleton.h"
#include "framework/util/TimeUtilsMS.h"
#include "shell/routes/Route.h"

namespace zovav {

/// The detours from the lives pop-up that belong to other features. `app/` fills them once; a button whose slot is
/// empty is not shown.
struct LivesRouteLinks : Singleton<LivesRouteLinks> {
    /// The friends pop-up, opened on asking for lives.
    Route askFriends;
    /// The system's invite sheet.
    CallbackVoid inviteFriends;
    /// Shown to a player who leaves the pop-up without a life.
    Route crossPromo;
};

/// Takes a life for a level, or shows the lives pop-up with its ways to get more.
class LivesRoute : public WalletRoute {
public:
    using WalletRoute::WalletRoute;

    static LivesRoute& of(GameScene& scene);

    /// Answers true when the level may start. The pop-up opens only if no life is left.
    void startUseLifeRoute(CallbackSuccess callback);
    void startShowLifePopUpRoute(CallbackSuccess callback = {});

private:
    void startRoute(bool useLife, CallbackSuccess callback);
    void runDefaultAction();
    void showPopUp();
    void askFriends();
    void refill();
    void watchVideo();
    void inviteFriends();
    void onClosed();

    bool useLife_ = false;
};

/// Twelve hours of unlimited lives for a player who returns after three days.
struct FreeULivesRoute {
    static constexpr int GIVE_HOURS = 12;

    /// The hub's launch step.
    static void miniRoute(GameScene& scene, MiniRouteParams& args, CallbackVoid next);

    static bool isTimeForULives();
    static void startULivesRoute(GameScene& scene, CallbackVoid next);

private:
    static constexpr int64_t SINCE_LAST_LAUNCH = 3 * TimeUtilsMS::kDay;
};

} // namespace zovav
