/*
 * Answers whether an interstitial may appear at a placement, by elapsed time, by placement or by a
 * combination of other rules. The default is the time rule alone, fed by the time that
 * `InterstitialViewer` keeps.
 */
#include "services/adverts/InterstitialPolicies.h"

#include "framework/util/TimeUtilsMS.h"
#include "services/adverts/InterstitialViewer.h"

#include <algorithm>

namespace zovav {

bool TimeSinceLastAdInterstitialPolicy::canShow(InterstitialPlacement) const {
    // The comparison is strict: with the default of 300000 ms, exactly 300000 is still refused and
    // 300001 is allowed.
    return TimeUtilsMS::Now() - InterstitialViewer::lastInterstitialTimeMs() > minTimeBetweenMs_;
}

bool LevelWinOnlyInterstitialPolicy::canShow(InterstitialPlacement placement) const {
    return placement == InterstitialPlacement::ChooseLevelSceneLevelWin;
}

bool AnyConditionInterstitialPolicy::canShow(InterstitialPlacement placement) const {
    // An empty list allows nothing. The pointers are dereferenced unchecked, so none may be null.
    return std::ranges::any_of(policies_, [placement](const auto& policy) { return policy->canShow(placement); });
}

InterstitialPolicyPtr InterstitialPolicies::createPolicy() {
    return std::make_shared<TimeSinceLastAdInterstitialPolicy>(MIN_TIME_BETWEEN_MS);
}

bool InterstitialPolicies::canShowWithDefaultPolicy(InterstitialPlacement placement) {
    return createPolicy()->canShow(placement);
}

} // namespace zovav
