/*
 * Supplies the coin shop's own parts, namely its pop-up, its extra product id, its analytics and
 * its balance test, to the shared flow in `ShopRoute`. A purchase starts from
 * `startBuyCoinsRoute`, while `EnsureEnoughCoinsRoute` passes the shop and the balance test on as
 * functions.
 */
#include "economy/wallet/coins/BuyCoinsRoute.h"

#include "economy/store/payments/PaymentsManager.h"
#include "economy/wallet/coins/CoinsManager.h"
#include "economy/wallet/coins/CoinsPacksPopUp.h"
#include "services/analytics/AnalyticsManager.h"
#include "shell/scenes/GameScene.h"

namespace zovav {
namespace {

// Returns the route as its base type, the form in which it is handed to `ShopRoute::ensureEnough`.
ShopRoute& coinShop(GameScene& scene) {
    return BuyCoinsRoute::of(scene);
}

} // namespace

BuyCoinsRoute& BuyCoinsRoute::of(GameScene& scene) {
    return scene.attached<BuyCoinsRoute>();
}

void BuyCoinsRoute::startBuyCoinsRoute(Params params, CallbackSuccess callback) {
    startShop(std::move(params), std::move(callback));
}

void BuyCoinsRoute::showShop() {
    AnalyticsManager::Instance().logOpenCoinsPopup(params());
    auto request = CoinsPacksPopUp::createPopUp(scene());
    request.then(owned(this, [this](CoinsPacksPopUp& popUp) {
        // Raising this signal runs `showShop` again, which logs another opening and requests a new
        // pop-up.
        popUp.rewardedVideoComponent->signalOnWatchClick.add(this, &BuyCoinsRoute::showShop);
    }));
    connectShop<CoinsPacksPopUp>(request, [](const CoinsPacksPopUp& popUp) { return toString(popUp.popUpVariant()); });
}

std::optional<std::string> BuyCoinsRoute::extraId() const {
    return PaymentsManager::MiniCoinsPurchaseKey();
}

void BuyCoinsRoute::onClosed() {
    AnalyticsManager::Instance().logCloseCoinsPopup(params());
}

void BuyCoinsRoute::onBought(const std::string& productId, const std::string& variant) {
    AnalyticsManager::Instance().logCoinsPurchaseSuccess(productId, variant);
}

bool EnsureEnoughCoinsRoute::isEnoughCoins(int quantity) {
    // Reads the balance anew at each call, so a check after the shop sees coins gained in it.
    return CoinsManager::Instance().isEnoughCoins(quantity);
}

void EnsureEnoughCoinsRoute::ensureEnough(int quantity, const PurchaseReferer& referer, CallbackSuccess callback) {
    // However the shop ends, the balance decides: its free video pays coins too.
    ShopRoute::ensureEnough(coinShop, isEnoughCoins, ShopRoute::Recheck::AfterAnyEnd, quantity, referer,
                            std::move(callback));
}

} // namespace zovav
