/*
 * Mirrors the coin balance from the player record and spends coins by queueing an action. Spending
 * does not touch the mirror itself, which changes only when a player update arrives.
 */
#include "economy/wallet/coins/CoinsManager.h"

#include "backend/actions/ApiPendingActions.h"
#include "backend/actions/PlayerActions.h"
#include "backend/client/Api.h"
#include "economy/wallet/coins/BuyCoinsRoute.h"
#include "services/analytics/AnalyticsManager.h"

namespace zovav {

void CoinsManager::init() {
    const auto mirror = [this](const Player& player) {
        // The exchange stores the new balance and yields the old one, so listeners hear only real
        // changes and already read the new value.
        if (std::exchange(coinsQuantity_, player.coins) != player.coins) {
            signalOnCoinsUpdated.raise(coinsQuantity_);
        }
    };
    Api::Instance().signalPlayerUpdated.add(this, mirror);
    mirror(Api::Instance().currentPlayer());
}

void CoinsManager::useCoinsOffline(const PurchaseReferer& referer, int quantity, CallbackSuccess callback) {
    EnsureEnoughCoinsRoute::ensureEnough(quantity, referer, [=, callback = std::move(callback)](bool enough) {
        // When the answer is no, nothing is queued or logged, but the callback still runs.
        if (enough) {
            ApiPendingActions::Instance().addAction(UseCoinsAction(quantity));
            AnalyticsManager::Instance().logInnerCurrencyUsage(quantity, PaymentCurrency::Coins, referer);
        }
        callIfSet(callback, enough);
    });
}

} // namespace zovav
