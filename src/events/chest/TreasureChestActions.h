#pragma once

#include "backend/actions/PendingAction.h"
#include "events/EventActions.h"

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

/// The chest's contents, paid once, with the last passed level for the backend's records.
class TreasureChestEventGiftAction : public LevelGiftAction {
public:
    TreasureChestEventGiftAction(BonusGift gift = {}, int giftLevel = -1)
        : LevelGiftAction(PendingActionType::TreasureChestEventGift, std::move(gift), giftLevel) {}

    void updatePlayer(Player& player) const override;
};

void addTreasureChestActionKinds(PendingActionRegistry& kinds);

} // namespace zovav
