/*
 * Opens the crystal shop and checks prices in crystals, leaving the flow of both to ShopRoute. The
 * gate passes its balance check and its shop as functions.
 */
#include "economy/wallet/crystals/BuyCrystalsRoute.h"

#include "economy/wallet/crystals/CrystalsManager.h"
#include "economy/wallet/crystals/CrystalsPopUp.h"
#include "shell/scenes/GameScene.h"

namespace zovav {
namespace {

// Returns the base type so that the gate can hand it to ShopRoute::ensureEnough.
ShopRoute& crystalShop(GameScene& scene) {
    return BuyCrystalsRoute::of(scene);
}

} // namespace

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
    // A balance equal to the price is enough.
    return CrystalsManager::Instance().crystalsQuantity() >= quantity;
}

void EnsureEnoughCrystalsRoute::ensureEnough(int quantity, const PurchaseReferer& referer, CallbackSuccess callback) {
    // The answer may come only after a shop visit, so callers must continue in the callback.
    ShopRoute::ensureEnough(crystalShop, isEnoughCrystals, ShopRoute::Recheck::AfterPurchase, quantity, referer,
                            std::move(callback));
}

} // namespace zovav
