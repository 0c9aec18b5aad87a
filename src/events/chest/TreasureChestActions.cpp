/*
 * Writes the chest's start and its payment into the player record, from which the event manager
 * derives its state.
 */
#include "events/chest/TreasureChestActions.h"

#include "backend/player/Player.h"
#include "events/chest/TreasureChestEventManager.h"

namespace zovav {

void TreasureChestEventStartAction::updatePlayer(Player& player) const {
    player.treasureChest.eventStartDate = actionTime;
    // Clears the received mark of the previous chest; otherwise the new one would count as already
    // given.
    player.treasureChest.gift = 0;
    player.treasureChest.eventStartLevel = eventStartLevel;
}

void TreasureChestEventStartAction::describe(JsonFields& json) {
    json("eventStartLevel", eventStartLevel);
}

void TreasureChestEventGiftAction::updatePlayer(Player& player) const {
    LevelGiftAction::updatePlayer(player);
    // Marks the chest as received, which stops a second payment.
    player.treasureChest.gift = TreasureChestEventManager::GIFT_RECEIVED_VALUE;
}

void addTreasureChestActionKinds(PendingActionRegistry& kinds) {
    kinds.add<TreasureChestEventStartAction>();
    kinds.add<TreasureChestEventGiftAction>();
}

} // namespace zovav
