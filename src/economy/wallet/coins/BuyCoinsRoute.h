#pragma once

#include "economy/wallet/ShopRoute.h"

namespace zovav {

/// The coin shop. It reopens after a video too, and reports its openings, closes and purchases.
class BuyCoinsRoute : public ShopRoute {
public:
    using ShopRoute::ShopRoute;

    static BuyCoinsRoute& of(GameScene& scene);

    /// Answers true after a purchase.
    void startBuyCoinsRoute(Params params, CallbackSuccess callback = {});

private:
    void showShop() override;
    std::optional<std::string> extraId() const override;
    void onClosed() override;
    void onBought(const std::string& productId, const std::string& variant) override;
};

/// The gate that every price in coins passes. It spends nothing.
struct EnsureEnoughCoinsRoute {
    static bool isEnoughCoins(int quantity);

    /// Answers whether the balance covers `quantity`, after the active scene's coin shop if it does not at first.
    static void ensureEnough(int quantity, const PurchaseReferer& referer, CallbackSuccess callback);
};

} // namespace zovav
