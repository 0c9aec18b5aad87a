#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace zovav {

enum class InterstitialPlacement { ChooseLevelSceneLevelWin, ChooseLevelSceneEnter, EndLevelLoseRetry };

/// A rule for where and when an interstitial may be shown.
class IInterstitialPolicy {
public:
    virtual ~IInterstitialPolicy() = default;
    virtual bool canShow(InterstitialPlacement placement) const = 0;
};

using InterstitialPolicyPtr = std::shared_ptr<const IInterstitialPolicy>;

/// Anywhere, once more than the given time has passed since the last one.
class TimeSinceLastAdInterstitialPolicy : public IInterstitialPolicy {
public:
    explicit TimeSinceLastAdInterstitialPolicy(int64_t minTimeBetweenMs) : minTimeBetweenMs_(minTimeBetweenMs) {}
    bool canShow(InterstitialPlacement placement) const override;

private:
    int64_t minTimeBetweenMs_;
};

/// Only on the way back from a won level.
class LevelWinOnlyInterstitialPolicy : public IInterstitialPolicy {
public:
    bool canShow(InterstitialPlacement placement) const override;
};

/// Wherever one of its policies allows it.
class AnyConditionInterstitialPolicy : public IInterstitialPolicy {
public:
    explicit AnyConditionInterstitialPolicy(std::vector<InterstitialPolicyPtr> policies)
        : policies_(std::move(policies)) {}
    bool canShow(InterstitialPlacement placement) const override;

private:
    std::vector<InterstitialPolicyPtr> policies_;
};

/// The default policy.
struct InterstitialPolicies {
    static constexpr int64_t MIN_TIME_BETWEEN_MS = 5LL * 60 * 1000;

    static InterstitialPolicyPtr createPolicy();
    static bool canShowWithDefaultPolicy(InterstitialPlacement placement);
};

} // namespace zovav
