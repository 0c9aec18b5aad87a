/*
 * Pays the gifts of event actions and names the fields that each kind stores, with the shared
 * event fields written by the base class.
 */
#include "events/EventActions.h"

#include "backend/rewards/PendingActionUtils.h"

namespace zovav {

void EventGiftAction::updatePlayer(Player& player) const {
    TransactionsPendingActionsUtils::addGift(player, gift, actionTime);
}

void EventAction::describe(JsonFields& json) {
    json("eventId", eventId);
}

void EventGiftAction::describe(JsonFields& json) {
    // The base goes first to keep "eventId" ahead of the gift's own fields.
    EventAction::describe(json);
    json("giftId", giftId);
    json("gift", gift);
}

void LevelGiftAction::updatePlayer(Player& player) const {
    TransactionsPendingActionsUtils::addGift(player, gift, actionTime);
}

void LevelGiftAction::describe(JsonFields& json) {
    json("gift", gift);
    json("giftLevel", giftLevel);
}

} // namespace zovav
