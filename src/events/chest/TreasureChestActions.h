#pragma once

#include "backend/actions/PendingAction.h"
#include "backend/rewards/BonusGift.h"

namespace zovav {

/// A new treasure chest, counted from the player's next level.
class TreasureChestEventStartAction : public PendingAction {
public:
    explicit TreasureChestEventStartAction(int eventStartLevel = 0)
        : PendingAction(PendingActionType::TreasureChestEventStart), eventStartLevel(eventStartLevel) {}

    void updatePlayer(Player& player) const override;

    int eventStartLevel;

private:
    void describe(JsonFields& json) override;
};

/// The chest's contents, paid once.
class TreasureChestEventGiftAction : public PendingAction {
public:
    TreasureChestEventGiftAction(BonusGift gift = {}, int giftLevel = -1)
        : PendingAction(PendingActionType::TreasureChestEventGift), gift(std::move(gift)), giftLevel(giftLevel) {}

    void updatePlayer(Player& player) const override;

    BonusGift gift;
    int giftLevel; ///< The last passed level, for the backend's records.

private:
    void describe(JsonFields& json) override;
};

void addTreasureChestActionKinds(PendingActionRegistry& kinds);

} // namespace zovav
