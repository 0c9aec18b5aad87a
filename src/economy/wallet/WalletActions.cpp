/*
 * Applies the wallet's own actions to a player record. `updatePlayer` leaves the action unchanged
 * and works on the player it is given, from the action's payload and its `actionTime`, while
 * `describe` ties that payload to its JSON fields. A payload field that `describe` does not name
 * is not part of that JSON.
 */
#include "economy/wallet/WalletActions.h"

#include "backend/player/Player.h"
#include "backend/rewards/PendingActionUtils.h"

namespace zovav {

void UnlimitedLivesGiftAction::updatePlayer(Player& player) const {
    TransactionsPendingActionsUtils::addGift(player, gift, actionTime);
}

void UnlimitedLivesGiftAction::describe(JsonFields& json) {
    json("gift", gift);
}

void FbLoginCoinsAction::updatePlayer(Player& player) const {
    // The flag is raised in the same step that reads it, so a second log-in action on the same
    // record finds it set and adds no gift.
    if (!std::exchange(player.isFirstFbLogIn, true)) {
        TransactionsPendingActionsUtils::addGift(player, gift, actionTime);
    }
}

void FbLoginCoinsAction::describe(JsonFields& json) {
    json("gift", gift);
}

void UseBoosterAction::updatePlayer(Player& player) const {
    // An id that is listed twice takes two boosters; an empty list changes nothing.
    for (const int serverId : boosterServerIds) {
        BoostersPendingActionUtils::subtractBoosterByServerId(player, serverId, 1);
    }
}

void UseBoosterAction::describe(JsonFields& json) {
    json("booster", boosterServerIds);
}

void BuyInnerProductAction::updatePlayer(Player& player) const {
    CoinsPendingActionUtils::subtractCoins(player, product.coinsPrice);
    // A product may come without any booster list, so its presence is tested before the loop.
    if (product.boosterBenefits) {
        for (const auto& [booster, count] : *product.boosterBenefits) {
            BoostersPendingActionUtils::addBoosterByBoosterId(player, booster, count);
        }
    }
    if (product.unlimitedLivesTime > 0) {
        // The start is the action's own time, not the clock at the moment the action is applied.
        LivesPendingActionsUtils::addUnlimitedLives(player, actionTime, product.unlimitedLivesTime);
    }
}

void BuyInnerProductAction::describe(JsonFields& json) {
    // The product is given no key of its own, unlike `gift` in the actions above.
    json.embedded(product);
}

} // namespace zovav
