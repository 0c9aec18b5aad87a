/*
 * Writes the streak's progress into the player's `birdTree` record: a start stores the run's event
 * id and puts the step back to 0, and an update overwrites the step.
 */
#include "events/birdtree/BirdTreeActions.h"

#include "backend/player/Player.h"

namespace zovav {

void BirdTreeEventStartAction::updatePlayer(Player& player) const {
    player.birdTree.eventId = eventId;
    player.birdTree.gift = 0;
}

void BirdTreeEventGiftUpdate::updatePlayer(Player& player) const {
    player.birdTree.gift = gift;
}

void BirdTreeEventGiftUpdate::describe(JsonFields& json) {
    json("gift", gift);
}

void addBirdTreeActionKinds(PendingActionRegistry& kinds) {
    kinds.add<BirdTreeEventStartAction>();
    kinds.add<BirdTreeEventGiftUpdate>();
}

} // namespace zovav
