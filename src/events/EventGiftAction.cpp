#include "events/EventGiftAction.h"

#include "backend/rewards/PendingActionUtils.h"

namespace zovav {

void EventGiftAction::updatePlayer(Player& player) const {
    TransactionsPendingActionsUtils::addGift(player, gift, actionTime);
}

void EventGiftAction::describe(JsonFields& json) {
    json("eventId", eventId);
    json("giftId", giftId);
    json("gift", gift);
}

} // namespace zovav
