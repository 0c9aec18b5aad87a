#pragma once

#include "framework/core/Callbacks.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace zovav {

class GameScene;

/// What the mini-routes of one run tell each other, so that a later prompt stays quiet after an earlier one.
struct MiniRouteParams {
    bool freshStart = false; ///< The first launch chain since the game started.
    bool hasJustWonLevel = false;
    bool rateGamePopUpWasJustShown = false;
    bool likePopUpWasJustShown = false;
    bool inviteFriendsPopUpWasJustShown = false;
    bool dailyBonusWasJustShown = false;
    bool promoShown = false;

    /// Grants the run's one promotion: true on the first call only.
    bool tryShowPromo() { return !std::exchange(promoShown, true); }
};

/// One step of a flow. It does its work over `scene` and calls `next` when done: at once if it has nothing to do,
/// otherwise once its pop-up has closed.
using Route = std::function<void(GameScene& scene, CallbackVoid next)>;

/// A route that shares `args` with the rest of its run. `args` stays valid for as long as `next` is held.
using MiniRoute = std::function<void(GameScene& scene, MiniRouteParams& args, CallbackVoid next)>;

/// Plays routes in order. A route that reports back twice advances the run once; a run ends with its scene.
struct MiniRouteRunner {
    static void startMiniRoute(GameScene& scene, MiniRouteParams args, std::vector<MiniRoute> list,
                               CallbackVoid callback = {});
    static void startRoutes(GameScene& scene, std::vector<Route> list, CallbackVoid callback = {});

    /// The player behind both, for steps that need no scene.
    using Step = std::function<void(CallbackVoid next)>;
    static void run(std::vector<Step> steps, CallbackVoid callback = {});
};

} // namespace zovav
