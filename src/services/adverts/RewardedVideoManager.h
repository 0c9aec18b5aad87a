#pragma once

#include "framework/core/Singleton.h"
#include "framework/loading/LoadingTask.h"
#include "framework/storage/KeyValue.h"

namespace zovav {

/// Switches rewarded videos on, and says where one may be offered.
class RewardedVideoManager : public Singleton<RewardedVideoManager> {
public:
    void init();

    /// Part of every scene's loading: has a video ready by the time a screen could offer one.
    LoadingTaskPtr getRewardedAdsTask();

    bool isRewardedAllowedForPlayer() const { return isInitMade_; }
    bool isRewardedVideoAvailableForPlayerToGetSteps() const;
    bool isRewardedSuitableForAdditionalMoves() const { return true; }
    /// Not in the player's first session.
    bool isRewardedSuitableInTasksPopUp() const;
    bool canShowRewardedVideoInTasksPopUp() const;

    bool getHasWatchedAtLeastOnce() { return hasWatchedOnce_.getValue(); }
    /// Reports the device's first video to the analytics.
    void setHasWatchedAtLeastOnce(bool value);

private:
    static constexpr const char* STORAGE_HAS_WATCHED_AT_LEAST_ONCE = "has_watched_rewarded_at_least_once";

    void updateRewardedVideoStatus() const;

    bool isInitMade_ = false;
    KeyValueReaderBool hasWatchedOnce_{STORAGE_HAS_WATCHED_AT_LEAST_ONCE};
};

} // namespace zovav
