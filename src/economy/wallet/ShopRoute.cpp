#include "economy/wallet/ShopRoute.h"

#include "economy/store/payments/PaymentRoute.h"

namespace zovav {

void ShopRoute::startShop(Params params, CallbackSuccess callback) {
    if (begin(std::move(callback))) {
        params_ = std::move(params);
        showShop();
    }
}

void ShopRoute::buy(const CoinsPurchase& purchase, const std::string& variant) {
    const auto onAnswer = [this, productId = purchase.product->id, variant](bool success) {
        if (!success) {
            return showShop();
        }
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
