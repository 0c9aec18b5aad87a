#pragma once

#include "economy/wallet/WalletRoute.h"

namespace zovav {

struct CoinsPurchase;

/// The coin shop. It reopens after a failed purchase or a video, until something is bought or the player closes it.
class BuyCoinsRoute : public WalletRoute {
public:
    using Params = PurchaseReferer;
    using WalletRoute::WalletRoute;

    static BuyCoinsRoute& of(GameScene& scene);

    /// Answers true after a purchase.
    void startBuyCoinsRoute(Params params, CallbackSuccess callback = {});

private:
    void showShop();
    void makePurchase(const CoinsPurchase& purchase, const std::string& popUpVariant);

    Params params_;
};

/// The gate that every price in coins passes. It spends nothing.
struct EnsureEnoughCoinsRoute {
    static bool isEnoughCoins(int quantity);

    /// Answers whether the balance covers `quantity`, after the active scene's coin shop if it does not at first.
    static void ensureEnough(int quantity, const PurchaseReferer& referer, CallbackSuccess callback);
};

} // namespace zovav
