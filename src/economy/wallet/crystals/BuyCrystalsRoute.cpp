#include "economy/wallet/crystals/BuyCrystalsRoute.h"

#include "economy/wallet/crystals/CrystalsManager.h"
#include "economy/wallet/crystals/CrystalsPopUp.h"
#include "shell/scenes/GameScene.h"

namespace zovav {

BuyCrystalsRoute& BuyCrystalsRoute::of(GameScene& scene) {
    return scene.attached<BuyCrystalsRoute>();
}

void BuyCrystalsRoute::startBuyCrystalsRoute(Params params, CallbackSuccess callback) {
    startShop(std::move(params), std::move(callback));
}

void BuyCrystalsRoute::showShop() {
    auto request = CrystalsPopUp::createPopUp(scene());
    connectShop(request);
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
