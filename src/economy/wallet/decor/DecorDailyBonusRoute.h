#pragma once

#include "framework/core/Callbacks.h"
#include "framework/core/Signal.h"
#include "framework/core/Singleton.h"

#include <functional>

namespace zovav {

class GameScene;
struct MiniRouteParams;

/// The hub's launch step that pays and shows the statue's gift of the day.
struct DecorDailyBonusRoute {
    /// Pays first, then shows: a player who closes the pop-up or whose game stops has the gift all the same.
    static void miniRoute(GameScene& scene, MiniRouteParams& args, CallbackVoid next);
};

/// The statue's tap, once it is bought.
struct DecorDailyBonusInfoRoute : Singleton<DecorDailyBonusInfoRoute> {
    /// Set by `app/`: the active scene when it is the hub, else null.
    std::function<GameScene*()> activeHub;

    /// The statue building's click.
    static void connectBuilding(Signal<>& onClick);
    static void onBuildingClick();
    /// Opens the info over the hub and goes on when it has gone; anywhere else it goes on at once.
    static void miniRoute(GameScene* hub, CallbackVoid next);
};

} // namespace zovav
