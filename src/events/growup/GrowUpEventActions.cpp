#include "events/growup/GrowUpEventActions.h"

#include "backend/player/Player.h"
#include "backend/rewards/PendingActionUtils.h"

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
    TransactionsPendingActionsUtils::addGift(player, gift, actionTime);
    player.growUpEventGiftLevel = player.growUpEventLevel + giftLevel;
}

void GrowUpEventGiftAction::describe(JsonFields& json) {
    json("gift", gift);
    json("giftLevel", giftLevel);
}

void addGrowUpEventActionKinds(PendingActionRegistry& kinds) {
    kinds.add<GrowUpEventStartAction>();
    kinds.add<GrowUpEventGiftAction>();
}

} // namespace zovav
