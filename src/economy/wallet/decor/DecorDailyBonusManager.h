#pragma once

#include "backend/actions/PendingAction.h"
#include "backend/rewards/BonusGift.h"
#include "framework/core/Singleton.h"

#include <vector>

namespace zovav {

/// The seven gifts of the statue's week. The backend says which one is due and when; the game only pays it.
class DecorDailyBonusManager : public Singleton<DecorDailyBonusManager> {
public:
    DecorDailyBonusManager();

    /// Online, bought, and the record says that a gift is due.
    static bool isDecorDailyBonusTime();
    static int getDecorDailyBonusId();

    /// Queues the payment of that gift for the record's day; false for an id outside the table.
    bool scoreUpDecorDailyBonus(int bonusId);

    const std::vector<BonusGift>& gifts() const { return gifts_; }

private:
    std::vector<BonusGift> gifts_;
};

/// Pays the day's gift of the statue. Only a record that still has that day's gift due is paid, so a record that
/// already took it (the backend's, after an answer that the game missed) is not paid twice.
class DecorDailyBonusRewardAction : public PendingAction {
public:
    DecorDailyBonusRewardAction() : PendingAction(PendingActionType::DecorDailyBonusReward) {}
    DecorDailyBonusRewardAction(BonusGift gift, int supposedDayId, int bonusId)
        : PendingAction(PendingActionType::DecorDailyBonusReward), gift(std::move(gift)), supposedDayId(supposedDayId),
          bonusId(bonusId) {}

    void updatePlayer(Player& player) const override;

    BonusGift gift;
    int supposedDayId = 0;
    int bonusId = 0;

private:
    void describe(JsonFields& json) override;
};

} // namespace zovav
