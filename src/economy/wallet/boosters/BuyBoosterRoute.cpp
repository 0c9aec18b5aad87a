/*
 * Runs the booster shop as a loop: a choice in the pop-up starts a purchase or a video, success
 * ends the route, and failure shows the shop again. The booster and the parameters stay in members
 * across those rounds. `boughtForVideo_` remembers which way was tried last and goes into the
 * final result.
 */
#include "economy/wallet/boosters/BuyBoosterRoute.h"

#include "economy/wallet/boosters/BuyBoosterPopUp.h"
#include "economy/wallet/products/BuyInnerProductRoute.h"
#include "services/adverts/RewardedVideoViewer.h"
#include "shell/scenes/GameScene.h"

namespace zovav {

void BuyBoosterRoute::startBuyBooster(Booster booster, Params params, CallbackPurchaseResult callback) {
    GameScene* scene = GameScene::activeScene();
    if (!scene) {
        // The callback is answered even without a scene, with `success` left false.
        return callIfSet(callback, PurchaseResult{booster});
    }
    scene->attached<BuyBoosterRoute>().startBuyBoosterRoute(booster, std::move(params), std::move(callback));
}

void BuyBoosterRoute::startBuyBoosterRoute(Booster booster, Params params, CallbackPurchaseResult callback) {
    const auto answer = [this, booster, callback = std::move(callback)](bool success) {
        // `boughtForVideo_` stays true after a failed video. If the player then closes the
        // reopened shop, `success &&` keeps the result from reporting a video booster.
        callIfSet(callback, PurchaseResult{booster, success, success && boughtForVideo_});
    };
    // The members are written only once `begin` has accepted, so a refused call leaves them as
    // they were.
    if (begin(answer)) {
        boosterToBuy_ = booster;
        params_ = std::move(params);
        showShop();
    }
}

void BuyBoosterRoute::showShop() {
    const auto connect = [this](BuyBoosterPopUp& popUp) {
        popUp.signalBoosterClick.add(this, &BuyBoosterRoute::buyForCoins);
        popUp.signalWatchVideoClick.add(this, &BuyBoosterRoute::buyForVideo);
    };
    const CallbackVoid cancel = owned(this, [this] { end(false); });
    // The video offer is asked for at each showing, so a reopened shop may differ from the one
    // before.
    BuyBoosterPopUp::createPopUp(scene(), boosterToBuy_, BoosterManager::Instance().isBoosterForVideo(boosterToBuy_))
        .then(owned(this, connect))
        .onClose(cancel)
        .onDropped(cancel);
}

void BuyBoosterRoute::buyForCoins(const InnerProduct& product) {
    boughtForVideo_ = false;
    BuyInnerProductRoute::startBuyInnerProductRoute(
        product, {.referer = params_.referer, .refererId = params_.refererId, .immediateTransaction = true},
        owned(this, [this](bool bought) { endOrReopen(bought); }));
}

void BuyBoosterRoute::buyForVideo() {
    boughtForVideo_ = true;
    RewardedVideoViewer::showVideoRoute(RewardedVideoReferrer::BuyBoosterVideo,
                                        owned(this, [this](bool watched) { endOrReopen(watched); }));
}

void BuyBoosterRoute::endOrReopen(bool success) {
    if (success) {
        end(true);
    } else {
        showShop();
    }
}

} // namespace zovav
