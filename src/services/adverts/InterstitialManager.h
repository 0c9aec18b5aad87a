#pragma once

#include "framework/core/Singleton.h"
#include "framework/loading/LoadingTask.h"
#include "framework/storage/KeyValue.h"
#include "services/adverts/InterstitialPolicies.h"

namespace zovav {

/// Decides whether an advert that the player has not asked for may be shown. They are switched off.
class InterstitialManager : public Singleton<InterstitialManager> {
public:
    void init();

    /// Part of every scene's loading, so that nothing can leave interstitials switched on.
    LoadingTaskPtr getRewardedAdsTask();

    bool canShowInterstitial(InterstitialPlacement) const { return false; }
    bool isMinimumCriteriaForInterstitialPassed() const { return false; }
    bool canTechnicallyShowInterstitialNow() const { return false; }

    bool getHasWatchedAtLeastOnce() { return hasWatchedOnce_.getValue(); }
    /// Reports the device's first interstitial to the analytics.
    void setHasWatchedAtLeastOnce(bool value);

private:
    void updateInterstitialStatus() const;

    bool isInitMade_ = false;
    KeyValueReaderBool hasWatchedOnce_{"has_watched_interstitial_at_least_once"};
};

} // namespace zovav
