#pragma once

#include "backend/rewards/PaymentParams.h"
#include "framework/core/Callbacks.h"
#include "framework/core/Signal.h"
#include "framework/core/Singleton.h"

namespace zovav {

/// Mirrors the coins of the player record.
class CoinsManager : public Singleton<CoinsManager> {
public:
    void init();

    int coinsQuantity() const { return coinsQuantity_; }
    bool isEnoughCoins(int price) const { return coinsQuantity_ >= price; }

    /// Spends coins, after offering the coin shop if they are short. Answers whether they were spent.
    void useCoinsOffline(const PurchaseReferer& referer, int quantity, CallbackSuccess callback);

    /// Raised with the balance when it has changed.
    SignalInt signalOnCoinsUpdated;

private:
    int coinsQuantity_ = 0;
};

} // namespace zovav
