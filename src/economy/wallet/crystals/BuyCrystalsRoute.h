#pragma once

#include "economy/wallet/WalletRoute.h"

namespace zovav {

struct CoinsPurchase;

/// The crystal shop. It reopens after a failed purchase, until something is bought or the player closes it.
class BuyCrystalsRoute : public WalletRoute {
public:
    using Params = PurchaseReferer;
    using WalletRoute::WalletRoute;

    static BuyCrystalsRoute& of(GameScene& scene);

    /// Answers true after a purchase.
    void startBuyCrystalsRoute(Params params, CallbackSuccess callback = {});

private:
    void showShop();
    void makePurchase(const CoinsPurchase& purchase);

    Params params_;
};

/// The gate for a price in crystals. It spends nothing.
struct EnsureEnoughCrystalsRoute {
    static bool isEnoughCrystals(int quantity);

    /// Answers whether the balance covers `quantity`: at once, or else after a purchase in the crystal shop.
    static void ensureEnough(int quantity, const PurchaseReferer& referer, CallbackSuccess callback);
};

} // namespace zovav
