/*
 * Checks a price against the balance and runs a shop errand from its opening to its answer.
 * `startShop` claims the route and shows the pop-up, a chosen row goes to the payment route, and
 * the result either shows the shop again or ends the errand.
 */
#include "economy/wallet/ShopRoute.h"

#include "economy/store/payments/PaymentRoute.h"
#include "shell/scenes/GameScene.h"

namespace zovav {

void ShopRoute::ensureEnough(ShopRoute& (*shopOf)(GameScene&), bool (*isEnough)(int quantity), Recheck recheck,
                             int quantity, const PurchaseReferer& referer, CallbackSuccess callback) {
    GameScene* scene = GameScene::activeScene();
    if (isEnough(quantity) || !scene) {
        return callIfSet(callback, isEnough(quantity));
    }
    shopOf(*scene).startShop(referer, [isEnough, recheck, quantity, callback = std::move(callback)](bool bought) {
        // A purchase alone is not enough: with a price of 100, a player who had 20 and bought 50
        // is still answered false.
        callIfSet(callback, (bought || recheck == Recheck::AfterAnyEnd) && isEnough(quantity));
    });
}

void ShopRoute::startShop(Params params, CallbackSuccess callback) {
    // While an errand is running, `begin` has already answered the new callback with false, and
    // the `params_` of the running errand must stay untouched.
    if (begin(std::move(callback))) {
        params_ = std::move(params);
        showShop();
    }
}

void ShopRoute::buy(const CoinsPurchase& purchase, const std::string& variant) {
    // The product id is copied because the answer comes later, when `purchase` may no longer
    // exist.
    const auto onAnswer = [this, productId = purchase.product->id, variant](bool success) {
        if (!success) {
            return showShop();
        }
        // Ending first frees the route and answers the caller before `onBought` runs, so the
        // callback can already start a new errand.
        end(true);
        onBought(productId, variant);
    };
    const PaymentParams payment{params_.referer, params_.refererId, extraId()};
    PaymentRoute::of(scene()).startPaymentRoute({purchase.product, payment}, owned(this, onAnswer));
}

void ShopRoute::close() {
    onClosed();
    end(false);
}

} // namespace zovav
