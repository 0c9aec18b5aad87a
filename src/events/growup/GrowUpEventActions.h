#pragma once

#include "backend/actions/PendingAction.h"
#include "backend/rewards/BonusGift.h"

namespace zovav {

/// A new grow-up event from the player's passed levels; the gifts of any earlier one are forgotten.
class GrowUpEventStartAction : public PendingAction {
public:
    explicit GrowUpEventStartAction(int growUpEventLevel = 0)
        : PendingAction(PendingActionType::GrowUpEventStart), growUpEventLevel(growUpEventLevel) {}

    void updatePlayer(Player& player) const override;

    int growUpEventLevel; ///< Levels passed at the start.

private:
    void describe(JsonFields& json) override;
};

/// One of the event's gifts, and the threshold that it was paid for.
class GrowUpEventGiftAction : public PendingAction {
public:
    GrowUpEventGiftAction(BonusGift gift = {}, int giftLevel = -1)
        : PendingAction(PendingActionType::GrowUpEventGift), gift(std::move(gift)), giftLevel(giftLevel) {}

    void updatePlayer(Player& player) const override;

    BonusGift gift;
    int giftLevel; ///< Wins since the start that the gift was due at.

private:
    void describe(JsonFields& json) override;
};

void addGrowUpEventActionKinds(PendingActionRegistry& kinds);

} // namespace zovav
