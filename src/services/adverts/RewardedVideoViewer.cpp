/*
 * Plays a rewarded video and passes its outcome to the caller, with the overlay, analytics and
 * watch history handled around it. The longer route builds on the shorter one and holds back the
 * answer while the next video loads.
 */
#include "services/adverts/RewardedVideoViewer.h"

#include "framework/util/TimeUtilsMS.h"
#include "services/adverts/BusyOverlay.h"
#include "services/adverts/RewardedAds.h"
#include "services/adverts/RewardedVideoManager.h"
#include "services/analytics/AnalyticsManager.h"

namespace zovav {
namespace {

struct VideoHistory : Singleton<VideoHistory> {
    int64_t lastRewardedTimeMs = 0;
};

} // namespace

void RewardedVideoViewer::showVideoRoute(RewardedVideoReferrer referrer, CallbackSuccess callback) {
    const auto log = [referrer](AdvertAction action) {
        AnalyticsManager::Instance().logRewardedVideo(referrer, action);
    };
    // Building this lambda already puts up the overlay, so it covers the wait for the advert.
    auto onResult = [log, hideOverlay = showBusyOverlay(), callback = std::move(callback)](bool success) {
        hideOverlay();
        if (success) {
            VideoHistory::Instance().lastRewardedTimeMs = TimeUtilsMS::Now();
            RewardedVideoManager::Instance().setHasWatchedAtLeastOnce(true);
        }
        // Any false counts as a cancel, including a video that could not be shown at all.
        log(success ? AdvertAction::Finish : AdvertAction::Cancel);
        callIfSet(callback, success);
        // Fetches the next video in advance, after the caller has been answered.
        RewardedAds::loadRewarded();
    };
    log(AdvertAction::Start);
    RewardedAds::showVideo(std::move(onResult), [log] { log(AdvertAction::Click); });
}

void RewardedVideoViewer::showVideoAndLoadNextRoute(RewardedVideoReferrer referrer, CallbackSuccess callback) {
    showVideoRoute(referrer, [callback = std::move(callback)](bool success) {
        // The first overlay is hidden by now, so a second one covers the wait. `success` is still
        // the result of the video watched; a failed load doesn't change it.
        const auto answer = [hideOverlay = showBusyOverlay(), callback, success] {
            hideOverlay();
            callIfSet(callback, success);
        };
        RewardedAds::waitUntilFillRate(AdType::RewardedVideo, MAX_LOAD_TIME, answer);
    });
}

int64_t RewardedVideoViewer::lastRewardedTimeMs() {
    return VideoHistory::Instance().lastRewardedTimeMs;
}

} // namespace zovav
