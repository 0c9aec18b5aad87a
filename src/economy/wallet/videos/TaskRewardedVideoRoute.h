#pragma once

#include "backend/actions/PendingAction.h"
#include "backend/rewards/BonusGift.h"
#include "framework/core/Callbacks.h"
#include "services/analytics/AnalyticsNames.h"

namespace zovav {

class GameScene;

/// Coins for watching: 60 for one video, or 150 in their place for two.
struct TaskRewardedVideoRoute {
    static constexpr int kFirstReward = 60;
    static constexpr int kSecondReward = 150;

    /// `callback` runs once at the end, whatever was paid.
    static void startRewardedVideoRoute(RewardedVideoReferrer referrer, GameScene& scene, CallbackVoid callback);
};

/// Pays the coins for a video, and starts the wait for the coin shop's next one.
class RewardedVideoAction : public PendingAction {
public:
    explicit RewardedVideoAction(BonusGift gift = {})
        : PendingAction(PendingActionType::RewardedVideo), gift(std::move(gift)) {}

    void updatePlayer(Player& player) const override;

    BonusGift gift;

private:
    void describe(JsonFields& json) override { json("gift", gift); }
};

} // namespace zovav
