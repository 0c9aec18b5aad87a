#pragma once

#include "backend/actions/PendingAction.h"
#include "framework/core/Callbacks.h"
#include "framework/core/Signal.h"
#include "framework/core/Singleton.h"
#include "match3/engine/Booster.h"

#include <span>

namespace zovav {

struct Sprite;

enum class StartingBoosterState { Hidden, Timer, Available };

/// Plans the starting booster that a video earns every half hour. The plan belongs to the device.
class StartingBoosterRewardManager : public Singleton<StartingBoosterRewardManager> {
public:
    static constexpr int AVAILABLE_EVERY_SECONDS = 30 * 60;
    static constexpr int64_t kAvailableEveryMs = AVAILABLE_EVERY_SECONDS * int64_t{1000};

    static std::span<const Booster> getAvailableBoosters();
    /// A weighted draw, as a server id; -1 from an empty list.
    static int planNextBoosterId(std::span<const Booster> list);

    /// Loads the plan, or draws one on the first start of a UTC day.
    void init();

    bool isPlanned() const { return timeAvailable_ >= 0 && nextBoosterId_ >= 0; }
    bool isTimePassed() const;
    int nextBoosterId() const { return nextBoosterId_; }
    int64_t timeAvailable() const { return timeAvailable_; }
    StartingBoosterState getStartingBoosterState() const;
    /// Null without a plan.
    const Sprite* getNextBoosterIcon() const;

    /// Shows a video if the booster is due. A success has granted it and planned the next before `callback` runs.
    void showRewardedVideo(CallbackSuccess callback);

    Signal<> onNextPlanned;

private:
    void planNextReward();
    void planIfNone();
    void rewardedVideoCallback();

    int nextBoosterId_ = -1;
    int64_t timeAvailable_ = -1;
};

/// Adds one booster to the stock.
class StartingBoosterRewardAction : public PendingAction {
public:
    explicit StartingBoosterRewardAction(int boosterId = 0)
        : PendingAction(PendingActionType::StartingBoosterReward), boosterId(boosterId) {}

    void updatePlayer(Player& player) const override;

    int boosterId;

private:
    void describe(JsonFields& json) override { json("boosterId", boosterId); }
};

} // namespace zovav
