/*
 * Runs an interstitial from the permission check to the caller's callback, with the busy overlay
 * up in between. The hub's launch step enters through `miniRoute`, which asks
 * `InterstitialManager` by way of `showInterstitial`; an allowed advert goes on to `RewardedAds`.
 * The time of the last attempt and the first-arrival flag live in memory, so both start afresh
 * with each run.
 */
#include "services/adverts/InterstitialViewer.h"

#include "framework/util/TimeUtilsMS.h"
#include "services/adverts/BusyOverlay.h"
#include "services/adverts/InterstitialManager.h"
#include "services/adverts/RewardedAds.h"
#include "services/analytics/AnalyticsManager.h"

namespace zovav {
namespace {

struct InterstitialHistory : Singleton<InterstitialHistory> {
    int64_t lastInterstitialTimeMs = 0;
    bool isFirstOpen = true;
};

void log(AdvertAction action) {
    AnalyticsManager::Instance().logInterstitialVideo(action);
}

} // namespace

void InterstitialViewer::showInterstitial(InterstitialPlacement placement, CallbackSuccess callback) {
    if (InterstitialManager::Instance().canShowInterstitial(placement)) {
        showInterstitialRoute(std::move(callback));
    } else {
        callIfSet(callback, false);
    }
}

void InterstitialViewer::showInterstitialRoute(CallbackSuccess callback) {
    // The overlay appears while this lambda is being built, before the advert is requested, and
    // the lambda carries what hides it. If `RewardedAds` refuses, it runs at once with false.
    auto onResult = [hideOverlay = showBusyOverlay(), callback = std::move(callback)](bool success) {
        hideOverlay();
        // A failed attempt is stamped too, so it also restarts the wait of the time-based policy.
        InterstitialHistory::Instance().lastInterstitialTimeMs = TimeUtilsMS::Now();
        if (success) {
            InterstitialManager::Instance().setHasWatchedAtLeastOnce(true);
            log(AdvertAction::Finish);
        }
        callIfSet(callback, success);
    };
    log(AdvertAction::Start);
    RewardedAds::showInterstitial(std::move(onResult), [] { log(AdvertAction::Click); });
}

int64_t InterstitialViewer::lastInterstitialTimeMs() {
    return InterstitialHistory::Instance().lastInterstitialTimeMs;
}

void InterstitialMiniRoute::miniRoute(GameScene&, MiniRouteParams& args, CallbackVoid next) {
    // The exchange reads the flag and clears it in one step: the first call goes straight on,
    // later ones reach the advert check.
    if (std::exchange(InterstitialHistory::Instance().isFirstOpen, false)) {
        return next();
    }
    const auto placement = args.hasJustWonLevel ? InterstitialPlacement::ChooseLevelSceneLevelWin
                                                : InterstitialPlacement::ChooseLevelSceneEnter;
    // The result is ignored, because the route has to continue whether or not an advert was shown.
    InterstitialViewer::showInterstitial(placement, [next = std::move(next)](bool) { next(); });
}

} // namespace zovav
