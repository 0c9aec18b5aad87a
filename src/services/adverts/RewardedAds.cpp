/*
 * Stands between the game and the advert provider: it holds which kinds are enabled, whether the
 * provider was initialised, and the callbacks of the advert on screen. A kind has to be enabled
 * before `performInit` does anything, and initialisation has to be done before loading or showing.
 * `showAd` then stores the callbacks, hands the provider small handlers that look them up again,
 * and undoes the pause and the lowered frame rate when the result arrives.
 */
#include "services/adverts/RewardedAds.h"

#include "framework/core/EachSecond.h"
#include "framework/device/DeviceServices.h"
#include "framework/loading/LoadingTasks.h"
#include "services/adverts/RewardedAdsProvider.h"
#include "stage/audio/Audio.h"

#include <map>
#include <set>

namespace zovav {
namespace {

constexpr double MAX_SUCCESS_AVAILABILITY = 5;
constexpr int kFpsDuringAdvert = 5;

struct AdvertState : Singleton<AdvertState> {
    std::unique_ptr<IRewardedAdsProvider> provider = RewardedAdsProvider::getProvider();
    JSONObject config;
    bool isInitMade = false;
    std::set<AdType> enabled;
    /// The game time of the provider's last yes.
    std::map<AdType, double> lastSuccessAvailability;
    /// Set exactly while an advert is showing.
    CallbackSuccess lastCallback;
    // Taken at a click. Without one it stays here until the next advert replaces it.
    CallbackVoid lastVideoClickCallback;
};

AdvertState& state() {
    return AdvertState::Instance();
}

// An advert that is already there, or a remembered yes, makes a load request unnecessary.
bool canLoad(AdType type) {
    return state().isInitMade && RewardedAds::isAdEnabled(type) && !RewardedAds::isAdAvailable(type);
}

// Must be paired with `onAfterAd`, which resumes the sound and restores the frame rate; `showAd`
// ensures that by wrapping the caller's callback.
void onBeforeAd(AdType type) {
    Audio::Instance().setPaused(true);
    SafeAreaScreen::setTemporaryFps(kFpsDuringAdvert);
    AnrCheck::setMessage(std::string(RewardedAds::getShortNameByAdType(type)) + ".st");
}

void onAfterAd(AdType type) {
    Audio::Instance().setPaused(false);
    SafeAreaScreen::restoreFps();
    AnrCheck::setMessage(std::string(RewardedAds::getShortNameByAdType(type)) + ".fn");
}

// Sleeps before it checks, as the caller has just found no advert. Checks come about a second
// apart, so a limit of 6.5 seconds is noticed at roughly the seventh. The callback isn't told
// whether an advert arrived or time ran out.
Routine waitForFill(AdType type, float maxWaitTime, CallbackVoid callback) {
    const double deadline = Time::time() + maxWaitTime;
    do {
        co_await seconds(1);
    } while (!RewardedAds::isAdAvailable(type) && !Time::hasReached(deadline));
    callIfSet(callback);
}

} // namespace

bool RewardedAds::isSupported() {
    return state().provider->isPresent();
}

// Only the configuration held at the moment of initialisation reaches the provider; one set later
// is stored but not sent.
void RewardedAds::setConfig(const JSONObject& config) {
    state().config = config;
    performInit();
}

void RewardedAds::performInit() {
    // The order matters: with no kind enabled the exchange is skipped, so the flag stays false and
    // a later call can still initialise. Once it is true, further calls do nothing.
    if (!state().enabled.empty() && !std::exchange(state().isInitMade, true)) {
        state().provider->init(state().config);
    }
}

LoadingTaskPtr RewardedAds::getInitLoadingTask() {
    return LoadingTaskSimple::createSync(performInit);
}

LoadingTaskPtr RewardedAds::getRewardedLoadingTask() {
    return LoadingTaskSimple::createSync(loadRewarded);
}

LoadingTaskPtr RewardedAds::getInterstitialLoadingTask() {
    return LoadingTaskSimple::createSync(loadInterstitial);
}

bool RewardedAds::isAdEnabled(AdType type) {
    return state().enabled.contains(type);
}

// Changes the set only. Initialising and loading are left to `performInit` and the load methods,
// which is why the managers' loading tasks run them afterwards.
void RewardedAds::setAdEnabled(AdType type, bool enabled) {
    if (enabled) {
        state().enabled.insert(type);
    } else {
        state().enabled.erase(type);
    }
}

// Only a yes is remembered, so a no is asked again on the next call. After a yes at 100.0, the
// provider is not asked until the time is past 105.0. Whether the kind is enabled is not
// considered here; `canShow` and `canLoad` check that themselves.
bool RewardedAds::isAdAvailable(AdType type) {
    AdvertState& adverts = state();
    const auto lastYes = adverts.lastSuccessAvailability.find(type);
    if (lastYes != adverts.lastSuccessAvailability.end() &&
        Time::time() - lastYes->second <= MAX_SUCCESS_AVAILABILITY) {
        return true;
    }
    if (!adverts.isInitMade) {
        return false;
    }
    const bool available = (type == AdType::RewardedVideo && adverts.provider->isVideoAvailable()) ||
                           (type == AdType::Interstitial && adverts.provider->isInterstitialAvailable());
    if (available) {
        adverts.lastSuccessAvailability[type] = Time::time();
    }
    return available;
}

bool RewardedAds::canShow(AdType type) {
    // The provider may be asked only after the cheaper checks have passed. A non-empty
    // `lastCallback` means that another advert is still on.
    return state().isInitMade && isAdEnabled(type) && !state().lastCallback && isAdAvailable(type);
}

void RewardedAds::showVideo(CallbackSuccess callback, CallbackVoid onVideoClick) {
    showAd(AdType::RewardedVideo, std::move(callback), std::move(onVideoClick));
}

void RewardedAds::showInterstitial(CallbackSuccess callback, CallbackVoid onVideoClick) {
    showAd(AdType::Interstitial, std::move(callback), std::move(onVideoClick));
}

void RewardedAds::showAd(AdType type, CallbackSuccess callback, CallbackVoid onClick) {
    if (!canShow(type)) {
        callIfSet(callback, false);
        return;
    }
    onBeforeAd(type);
    AdvertState& adverts = state();
    // Wrapped even when the caller passed no callback, since a non-empty `lastCallback` is what
    // blocks a second advert. The sound and frame rate are back before the caller hears the
    // result.
    adverts.lastCallback = [type, callback = std::move(callback)](bool success) {
        onAfterAd(type);
        callIfSet(callback, success);
    };
    adverts.lastVideoClickCallback = std::move(onClick);
    // This advert is being used up. A yes left over from before it would make the next load
    // request look unnecessary.
    adverts.lastSuccessAvailability.erase(type);

    // The handlers capture nothing and find the callbacks in the shared state. Those are stored
    // before the provider is called, so even an answer during that call finds them.
    const auto onResult = [](bool success) { takeAndCall(state().lastCallback, success); };
    const auto onVideoClick = [](bool) { takeAndCall(state().lastVideoClickCallback); };
    if (type == AdType::RewardedVideo) {
        adverts.provider->showVideo(onResult, onVideoClick);
    } else {
        adverts.provider->showInterstitial(onResult, onVideoClick);
    }
}

void RewardedAds::loadRewarded() {
    if (canLoad(AdType::RewardedVideo)) {
        state().provider->loadRewarded();
    }
}

void RewardedAds::loadInterstitial() {
    if (canLoad(AdType::Interstitial)) {
        state().provider->loadInterstitial();
    }
}

// Calls back before returning if an advert is already there; otherwise a coroutine does so later.
// Callers must cope with both.
void RewardedAds::waitUntilFillRate(AdType type, float maxWaitTime, CallbackVoid callback) {
    if (type == AdType::RewardedVideo) {
        loadRewarded();
    } else if (type == AdType::Interstitial) {
        loadInterstitial();
    }
    if (isAdAvailable(type)) {
        callIfSet(callback);
    } else {
        EachSecond::startCoroutine(waitForFill(type, maxWaitTime, std::move(callback)));
    }
}

std::string_view RewardedAds::getShortNameByAdType(AdType type) {
    switch (type) {
        case AdType::RewardedVideo: return "RewVid";
        case AdType::Interstitial: return "Inters";
    }
    // Reached only by a value outside the enum.
    return "";
}

void RewardedAds::enableDebug() {
    state().provider->enableDebug();
}

} // namespace zovav
