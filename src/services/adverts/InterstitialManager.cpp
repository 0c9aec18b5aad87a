/*
 * Keeps interstitials switched off in `RewardedAds` and records whether one was ever watched.
 * `init` must run first, since until then the status update changes nothing.
 */
#include "services/adverts/InterstitialManager.h"

#include "framework/loading/LoadingTasks.h"
#include "services/adverts/RewardedAds.h"
#include "services/analytics/AnalyticsManager.h"

namespace zovav {

void InterstitialManager::init() {
    isInitMade_ = true;
    updateInterstitialStatus();
}

void InterstitialManager::updateInterstitialStatus() const {
    if (isInitMade_) {
        RewardedAds::setAdEnabled(AdType::Interstitial, false);
    }
}

// The switch-off comes first so that the two later steps already see interstitials disabled; the
// load step then asks the provider for nothing.
LoadingTaskPtr InterstitialManager::getRewardedAdsTask() {
    return LoadingTaskList::createFromList({
        LoadingTaskSimple::createSync(owned(this, [this] { updateInterstitialStatus(); })),
        RewardedAds::getInitLoadingTask(),
        RewardedAds::getInterstitialLoadingTask(),
    });
}

void InterstitialManager::setHasWatchedAtLeastOnce(bool value) {
    // Only a change from false to true reaches the analytics, so repeated calls after each advert
    // are harmless.
    if (value == getHasWatchedAtLeastOnce()) {
        return;
    }
    hasWatchedOnce_.setValue(value);
    if (value) {
        AnalyticsManager::Instance().logFirstInterstitial();
    }
}

} // namespace zovav
