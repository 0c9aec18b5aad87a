#pragma once

#include "backend/rewards/Products.h"
#include "economy/wallet/WalletRoute.h"
#include "shell/popups/PopUpRequest.h"

#include <functional>
#include <optional>
#include <string>

namespace zovav {

/// A shop that stays open for one errand: a failed purchase reopens it, and it ends with a purchase (true) or the
/// player's close (false). Each shop names its pop-up, the extra id of its purchases and what it reports.
class ShopRoute : public WalletRoute {
public:
    using Params = PurchaseReferer;
    using WalletRoute::WalletRoute;

    /// Which ends of the shop may have paid the price: the coin shop's free video pays coins too.
    enum class Recheck { AfterAnyEnd, AfterPurchase };

    /// The gate of a price: answers whether the balance covers `quantity`, at once, or else after the active scene's
    /// shop has ended and `recheck` lets the balance decide. It spends nothing.
    static void ensureEnough(ShopRoute& (*shopOf)(GameScene&), bool (*isEnough)(int quantity), Recheck recheck,
                             int quantity, const PurchaseReferer& referer, CallbackSuccess callback);

protected:
    /// Answers true after a purchase.
    void startShop(Params params, CallbackSuccess callback);

    const Params& params() const { return params_; }

    /// Opens the pop-up and hands it to `connectShop`; called again after a failed purchase.
    virtual void showShop() = 0;
    virtual std::optional<std::string> extraId() const { return std::nullopt; }
    virtual void onClosed() {}
    /// `variant` is what the pop-up said of itself when the row was chosen.
    virtual void onBought(const std::string& /*productId*/, const std::string& /*variant*/) {}

    /// A chosen row is bought; the player's close or a dropped pop-up ends the errand with false.
    template <class ShopPopUp>
    void connectShop(PopUpRequest<ShopPopUp>& request, std::function<std::string(const ShopPopUp&)> variant = {}) {
        request.then(owned(this, [this, variant = std::move(variant)](ShopPopUp& popUp) {
            popUp.signalCoinsClick.add(this, [this, &popUp, variant](const CoinsPurchase& purchase) {
                buy(purchase, variant ? variant(popUp) : std::string());
            });
        }));
        request.onClose(owned(this, [this] { close(); })).onDropped(owned(this, [this] { end(false); }));
    }

private:
    void buy(const CoinsPurchase& purchase, const std::string& variant);
    void close();

    Params params_;
};

} // namespace zovav
