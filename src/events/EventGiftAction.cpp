/*
 * Pays numbered event gifts and level gifts through the same helper, each at its action's own
 * time, and lists their stored fields.
 */
#include "events/EventGiftAction.h"

#include "backend/rewards/PendingActionUtils.h"

namespace zovav {

void EventGiftAction::updatePlayer(Player& player) const {
    TransactionsPendingActionsUtils::addGift(player, gift, actionTime);
}

void EventGiftAction::describe(JsonFields& json) {
    // The ids precede the gift in the stored order.
    json("eventId", eventId);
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
