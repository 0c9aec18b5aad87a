#pragma once

#include "services/adverts/InterstitialPolicies.h"
#include "shell/routes/Route.h"

namespace zovav {

/// Shows an interstitial behind the busy overlay and reports it to the analytics.
struct InterstitialViewer {
    /// Answers false at once where `InterstitialManager` allows none.
    static void showInterstitial(InterstitialPlacement placement, CallbackSuccess callback);
    /// Shows one without asking.
    static void showInterstitialRoute(CallbackSuccess callback);

    /// When the last attempt ended, however it went; 0 before the first of this run.
    static int64_t lastInterstitialTimeMs();
};

/// The hub's launch step. It never shows an advert on the first arrival.
struct InterstitialMiniRoute {
    static void miniRoute(GameScene& scene, MiniRouteParams& args, CallbackVoid next);
};

} // namespace zovav
