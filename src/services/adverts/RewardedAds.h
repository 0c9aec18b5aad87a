#pragma once

#include "framework/core/Callbacks.h"
#include "framework/loading/LoadingTask.h"

#include <string_view>

namespace zovav {

class JSONObject;

enum class AdType { RewardedVideo = 1, Interstitial = 2 };

/// Shows adverts, one at a time, and says whether there is one to show. Rewards are its callers' business; screens go
/// through `RewardedVideoViewer`.
class RewardedAds {
public:
    /// False on a device that will never have an advert, where offers stay out of sight.
    static bool isSupported();

    static void setConfig(const JSONObject& config);
    /// Hands the configuration to the provider, once, as soon as a kind of advert is switched on.
    static void performInit();

    static LoadingTaskPtr getInitLoadingTask();
    static LoadingTaskPtr getRewardedLoadingTask();
    static LoadingTaskPtr getInterstitialLoadingTask();

    static bool isAdEnabled(AdType type);
    static void setAdEnabled(AdType type, bool enabled);

    /// Whether one is loaded. A yes is reused for five seconds, as screens ask often.
    static bool isAdAvailable(AdType type);

    /// Switched on, loaded, and no other advert is showing.
    static bool canShow(AdType type);
    static bool canShowRewarded() { return canShow(AdType::RewardedVideo); }
    static bool canShowInterstitial() { return canShow(AdType::Interstitial); }

    /// `callback` is called once: with false at once when none can be shown. `onVideoClick` may be empty.
    static void showVideo(CallbackSuccess callback, CallbackVoid onVideoClick = {});
    static void showInterstitial(CallbackSuccess callback, CallbackVoid onVideoClick = {});

    /// These ask for an advert unless one is loaded or the kind is switched off.
    static void loadRewarded();
    static void loadInterstitial();

    /// Loads, and calls back when an advert is there or `maxWaitTime` seconds have passed.
    static void waitUntilFillRate(AdType type, float maxWaitTime, CallbackVoid callback);

    static std::string_view getShortNameByAdType(AdType type);
    static void enableDebug();

private:
    static void showAd(AdType type, CallbackSuccess callback, CallbackVoid onClick);
};

} // namespace zovav
