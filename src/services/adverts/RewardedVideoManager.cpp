/*
 * Enables rewarded videos in `RewardedAds`, prepares one during loading, and decides where an
 * offer fits. `init` has to come first, because the status update does nothing before it.
 */
#include "services/adverts/RewardedVideoManager.h"

#include "backend/client/Api.h"
#include "framework/loading/LoadingTasks.h"
#include "services/adverts/RewardedAds.h"
#include "services/analytics/AnalyticsManager.h"

namespace zovav {

void RewardedVideoManager::init() {
    isInitMade_ = true;
    updateRewardedVideoStatus();
}

void RewardedVideoManager::updateRewardedVideoStatus() const {
    if (isInitMade_) {
        RewardedAds::setAdEnabled(AdType::RewardedVideo, true);
    }
}

// The order is needed: initialisation is skipped while no kind is enabled, and loading is skipped
// until initialisation is done.
LoadingTaskPtr RewardedVideoManager::getRewardedAdsTask() {
    return LoadingTaskList::createFromList({
        LoadingTaskSimple::createSync(owned(this, [this] { updateRewardedVideoStatus(); })),
        RewardedAds::getInitLoadingTask(),
        RewardedAds::getRewardedLoadingTask(),
    });
}

bool RewardedVideoManager::isRewardedVideoAvailableForPlayerToGetSteps() const {
    return RewardedAds::canShowRewarded();
}

bool RewardedVideoManager::isRewardedSuitableInTasksPopUp() const {
    // Launch 1 is refused, launch 2 is the first to pass.
    return Api::Instance().currentPlayer().launch > 1;
}

bool RewardedVideoManager::canShowRewardedVideoInTasksPopUp() const {
    return isRewardedSuitableInTasksPopUp() && RewardedAds::canShowRewarded();
}

void RewardedVideoManager::setHasWatchedAtLeastOnce(bool value) {
    // An unchanged value ends here, so the analytics hear only of a change from false to true.
    if (value == getHasWatchedAtLeastOnce()) {
        return;
    }
    hasWatchedOnce_.setValue(value);
    if (value) {
        AnalyticsManager::Instance().logFirstRewarded();
    }
}

} // namespace zovav
