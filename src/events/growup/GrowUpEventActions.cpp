/*
 * Writes the grow-up event's start and gifts into the player record, which `GrowUpEventManager`
 * then mirrors.
 */
#include "events/growup/GrowUpEventActions.h"

#include "backend/player/Player.h"
#include "events/growup/GrowUpEventManager.h"

namespace zovav {

void GrowUpEventStartAction::updatePlayer(Player& player) const {
    player.growUpEventLevel = growUpEventLevel;
    player.growUpEventStart = actionTime;
    player.growUpEventGiftLevel = 0;
}

void GrowUpEventStartAction::describe(JsonFields& json) {
    json("growUpEventLevel", growUpEventLevel);
}

void GrowUpEventGiftAction::updatePlayer(Player& player) const {
    LevelGiftAction::updatePlayer(player);
    // Stored as an absolute level: an event started at 50 passed levels with the gift for 6 wins
    // gives 56. `takenLevel` turns it back into 6.
    player.growUpEventGiftLevel = GrowUpEventManager::saneLevel(player.growUpEventLevel) + giftLevel;
}

void addGrowUpEventActionKinds(PendingActionRegistry& kinds) {
    kinds.add<GrowUpEventStartAction>();
    kinds.add<GrowUpEventGiftAction>();
}

} // namespace zovav
