#pragma once

#include "framework/core/Callbacks.h"
#include "framework/json/Json.h"

#include <memory>

namespace zovav {

/// Where adverts come from.
class IRewardedAdsProvider {
public:
    virtual ~IRewardedAdsProvider() = default;

    /// Whether there is anything behind it at all.
    virtual bool isPresent() = 0;
    virtual void showVideo(CallbackSuccess callback, CallbackSuccess onVideoClick) = 0;
    virtual bool isVideoAvailable() = 0;
    virtual void showInterstitial(CallbackSuccess callback, CallbackSuccess onVideoClick) = 0;
    virtual void loadInterstitial() = 0;
    virtual void loadRewarded() = 0;
    virtual bool isInterstitialAvailable() = 0;
    virtual void init(const JSONObject& arguments) = 0;
    virtual void enableDebug() = 0;
};

struct RewardedAdsProvider {
    /// The provider that speaks to the advert plug-in. Where none is attached it never has an advert.
    static std::unique_ptr<IRewardedAdsProvider> getProvider();
};

} // namespace zovav
