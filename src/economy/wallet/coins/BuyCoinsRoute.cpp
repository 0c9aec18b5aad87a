#include "economy/wallet/coins/BuyCoinsRoute.h"

#include "economy/store/payments/PaymentRoute.h"
#include "economy/store/payments/PaymentsManager.h"
#include "economy/wallet/coins/CoinsManager.h"
#include "economy/wallet/coins/CoinsPacksPopUp.h"
#include "services/analytics/AnalyticsManager.h"
#include "shell/scenes/GameScene.h"

namespace zovav {

BuyCoinsRoute& BuyCoinsRoute::of(GameScene& scene) {
    return scene.attached<BuyCoinsRoute>();
}

void BuyCoinsRoute::startBuyCoinsRoute(Params params, CallbackSuccess callback) {
    if (begin(std::move(callback))) {
        params_ = std::move(params);
        showShop();
    }
}

void BuyCoinsRoute::showShop() {
    const auto connect = [this](CoinsPacksPopUp& popUp) {
        popUp.signalCoinsClick.add(this, [this, &popUp](const CoinsPurchase& purchase) {
            makePurchase(purchase, toString(popUp.popUpVariant()));
        });
        popUp.rewardedVideoComponent->signalOnWatchClick.add(this, &BuyCoinsRoute::showShop);
        popUp.signalOnClose.add(this, [this] {
            AnalyticsManager::Instance().logCloseCoinsPopup(params_);
            end(false);
        });
    };
    AnalyticsManager::Instance().logOpenCoinsPopup(params_);
    CoinsPacksPopUp::createPopUp(scene()).then(owned(this, connect)).onDropped(owned(this, [this] { end(false); }));
}

void BuyCoinsRoute::makePurchase(const CoinsPurchase& purchase, const std::string& popUpVariant) {
    const auto onAnswer = [this, productId = purchase.product->id, popUpVariant](bool success) {
        if (!success) {
            return showShop();
        }
        end(true);
        AnalyticsManager::Instance().logCoinsPurchaseSuccess(productId, popUpVariant);
    };
    const PaymentParams payment{params_.referer, params_.refererId, PaymentsManager::MiniCoinsPurchaseKey()};
    PaymentRoute::of(scene()).startPaymentRoute({purchase.product, payment}, owned(this, onAnswer));
}

bool EnsureEnoughCoinsRoute::isEnoughCoins(int quantity) {
    return CoinsManager::Instance().isEnoughCoins(quantity);
}

void EnsureEnoughCoinsRoute::ensureEnough(int quantity, const PurchaseReferer& referer, CallbackSuccess callback) {
    // However the shop ends, the balance decides: its free video pays coins too.
    const auto answer = [quantity, callback = std::move(callback)](bool) {
        callIfSet(callback, isEnoughCoins(quantity));
    };
    GameScene* scene = GameScene::activeScene();
    if (isEnoughCoins(quantity) || !scene) {
        return answer(false);
    }
    BuyCoinsRoute::of(*scene).startBuyCoinsRoute(referer, answer);
}

} // namespace zovav
