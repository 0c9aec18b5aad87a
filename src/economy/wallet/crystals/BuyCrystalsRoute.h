#pragma once

#include "economy/wallet/ShopRoute.h"

namespace zovav {

/// The crystal shop. Its purchases carry no extra id and it reports nothing.
class BuyCrystalsRoute : public ShopRoute {
public:
    using ShopRoute::ShopRoute;

    static BuyCrystalsRoute& of(GameScene& scene);

    /// Answers true after a purchase.
    void startBuyCrystalsRoute(Params params, CallbackSuccess callback = {});

private:
    void showShop() override;
};

/// The gate for a price in crystals. It spends nothing.
struct EnsureEnoughCrystalsRoute {
    static bool isEnoughCrystals(int quantity);

    /// Answers whether the balance covers `quantity`: at once, or else after a purchase in the crystal shop.
    static void ensureEnough(int quantity, const PurchaseReferer& referer, CallbackSuccess callback);
};

} // namespace zovav
