#pragma once

#include "backend/actions/PendingAction.h"
#include "events/EventActions.h"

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

/// One of the event's gifts, and the threshold that it was paid for: the wins since the start that it was due at.
class GrowUpEventGiftAction : public LevelGiftAction {
public:
    GrowUpEventGiftAction(BonusGift gift = {}, int giftLevel = -1)
        : LevelGiftAction(PendingActionType::GrowUpEventGift, std::move(gift), giftLevel) {}

    void updatePlayer(Player& player) const override;
};

void addGrowUpEventActionKinds(PendingActionRegistry& kinds);

} // namespace zovav
