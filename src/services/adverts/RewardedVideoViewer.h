#pragma once

#include "framework/core/Callbacks.h"
#include "services/analytics/AnalyticsNames.h"

#include <cstdint>

namespace zovav {

/// Shows a rewarded video behind the busy overlay and reports it to the analytics. The caller pays the reward, and
/// only on true; its screen may be gone by then, so wrap `callback` in `owned`.
struct RewardedVideoViewer {
    static constexpr float MAX_LOAD_TIME = 6.5f;

    static void showVideoRoute(RewardedVideoReferrer referrer, CallbackSuccess callback);

    /// Answers only when the next video has loaded or `MAX_LOAD_TIME` has passed, so that the screen that follows can
    /// offer another.
    static void showVideoAndLoadNextRoute(RewardedVideoReferrer referrer, CallbackSuccess callback);

    /// When the last video was watched to its end; 0 before the first of this run.
    static int64_t lastRewardedTimeMs();
};

} // namespace zovav
