#include "economy/wallet/crystals/BuyCrystalsRoute.h"

#include "economy/store/payments/PaymentRoute.h"
#include "economy/wallet/crystals/CrystalsManager.h"
#include "economy/wallet/crystals/CrystalsPopUp.h"
#include "shell/scenes/GameScene.h"

namespace zovav {

BuyCrystalsRoute& BuyCrystalsRoute::of(GameScene& scene) {
    return scene.attached<BuyCrystalsRoute>();
}

void BuyCrystalsRoute::startBuyCrystalsRoute(Params params, CallbackSuccess callback) {
    if (begin(std::move(callback))) {
        params_ = std::move(params);
        showShop();
    }
}

void BuyCrystalsRoute::showShop() {
    const auto connect = [this](CrystalsPopUp& popUp) {
        popUp.signalCoinsClick.add(this, &BuyCrystalsRoute::makePurchase);
    };
    const CallbackVoid cancel = owned(this, [this] { end(false); });
    CrystalsPopUp::createPopUp(scene()).then(owned(this, connect)).onClose(cancel).onDropped(cancel);
}

void BuyCrystalsRoute::makePurchase(const CoinsPurchase& purchase) {
    const auto onAnswer = [this](bool success) { success ? end(true) : showShop(); };
    const PaymentParams payment{params_.referer, params_.refererId, std::nullopt};
    PaymentRoute::of(scene()).startPaymentRoute({purchase.product, payment}, owned(this, onAnswer));
}

bool EnsureEnoughCrystalsRoute::isEnoughCrystals(int quantity) {
    return CrystalsManager::Instance().crystalsQuantity() >= quantity;
}

void EnsureEnoughCrystalsRoute::ensureEnough(int quantity, const PurchaseReferer& referer, CallbackSuccess callback) {
    GameScene* scene = GameScene::activeScene();
    if (isEnoughCrystals(quantity) || !scene) {
        return callIfSet(callback, isEnoughCrystals(quantity));
    }
    BuyCrystalsRoute::of(*scene).startBuyCrystalsRoute(
        referer, [quantity, callback](bool bought) { callIfSet(callback, bought && isEnoughCrystals(quantity)); });
}

} // namespace zovav
