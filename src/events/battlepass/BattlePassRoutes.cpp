/*
 * Decides when the battle pass pop-ups open and what their signals lead to: navigation between
 * them, paying a reward, or buying the ticket. The pop-ups know nothing of payments or the
 * player's record; a route attaches listeners in then() and usually passes its own callback to
 * whenGone() so the caller can carry on. Routes that show something once set their flag before
 * opening it.
 */
#include "events/battlepass/BattlePassRoutes.h"

#include <utility>

#include "backend/actions/ApiPendingActions.h"
#include "backend/client/Api.h"
#include "backend/player/Player.h"
#include "economy/store/experiments/AbTests.h"
#include "economy/store/payments/PaymentRoute.h"
#include "economy/store/prices/ProductId.h"

namespace zovav {

void BattlePassRouteMainPopUp::openPopUp(const CallbackVoid& /*callback*/) {
    GameScene* scene = GameScene::activeScene();
    if (!scene) {
        return;
    }
    // Five buttons share three handlers. The progress bar opens the info pop-up, while the info
    // button and the free ticket open the tutorial, so the handler names do not match the pop-up
    // names one to one.
    BattlePassMainPopUp::createPopUp(*scene).then([](BattlePassMainPopUp& popUp) {
        popUp.progressBarButton->signalOnClick.add(&popUp, &BattlePassRouteMainPopUp::onProgressBarButtonClicked);
        popUp.infoButton->signalOnClick.add(&popUp, &BattlePassRouteMainPopUp::onInfoButtonClicked);
        popUp.passFreeTicket->signalOnClick.add(&popUp, &BattlePassRouteMainPopUp::onInfoButtonClicked);
        popUp.goldenTicketButton->signalOnClick.add(&popUp, &BattlePassRouteMainPopUp::onGoldenTicketButtonClicked);
        popUp.passRoyaleTicket->signalOnClick.add(&popUp, &BattlePassRouteMainPopUp::onGoldenTicketButtonClicked);
    });
}

void BattlePassRouteMainPopUp::onProgressBarButtonClicked() {
    // The scene is looked up at the time of the tap rather than kept from the opening; with no
    // active scene the tap does nothing.
    if (GameScene* scene = GameScene::activeScene()) {
        BattlePassInfoRoute::startRoute(*scene, {});
    }
}

void BattlePassRouteMainPopUp::onInfoButtonClicked() {
    if (GameScene* scene = GameScene::activeScene()) {
        BattlePassTutorialRoute::startRoute(*scene, {});
    }
}

void BattlePassRouteMainPopUp::onGoldenTicketButtonClicked() {
    if (GameScene* scene = GameScene::activeScene()) {
        BattlePassRoyaleTicketRoute::startRoute(*scene, {});
    }
}

void BattlePassGiftRoute::battlePassRewardPopUp(GameScene& scene, BattlePassRewardPopUp::Params params,
                                                CallbackVoid callback) {
    BattlePassRewardPopUp::create(scene, std::move(params))
        .then([callback = std::move(callback)](BattlePassRewardPopUp& popUp) {
            // The parameters are read from the pop-up when it pays, and the pop-up raises this
            // signal once at most, so the prize is given once.
            popUp.signalOnGetClick.add(&popUp, [&popUp, callback] { givePrize(popUp.params(), callback); });
        });
}

// The prize is recorded before the callback, which marks the stage as taken in the manager. The
// other way round, a stop between the two steps could leave a reward marked but not given.
void BattlePassGiftRoute::givePrize(const BattlePassRewardPopUp::Params& params, const CallbackVoid& callback) {
    if (params.type == BattlePassRewardType::Pet) {
        addAnimal(params);
    } else {
        addGift(params);
    }
    callIfSet(callback);
}

void BattlePassGiftRoute::addGift(const BattlePassRewardPopUp::Params& params) {
    // The gift goes out as a pending action under the number it got when the pop-up's parameters
    // were made.
    ApiPendingActions::Instance().addAction(BatllePassGiftAction(params.giftId, params.gift));
}

void BattlePassGiftRoute::addAnimal(const BattlePassRewardPopUp::Params& /*params*/) {
    // Setting a flag is repeatable: a second call leaves the player with the same single pet.
    Api::Instance().currentPlayer().isBattlePassPetBought = true;
}

void BattlePassEnterEventRoute::miniRoute(GameScene& scene, MiniRouteParams& /*args*/, const CallbackVoid& callback) {
    BattlePassManager& manager = BattlePassManager::Instance();
    if (!manager.isActiveBattlePass() || BattlePassManager::isEnterPopUpAlreadyShown()) {
        callback();
        return;
    }
    const int daysLeft = BattlePassManager::getBattlePassDaysLeft();
    // Marked as shown before the pop-up opens, so a second pass through this route goes straight
    // to the callback.
    BattlePassManager::setEnterPopUpShownState(true);
    BattlePassEnterEventPopUp::createPopUp(scene, {.daysLeft = daysLeft})
        .then([](BattlePassEnterEventPopUp& popUp) { popUp.signalOnContinue.add(&popUp, [&popUp] { popUp.hide(); }); })
        .whenGone(callback);
}

void BattlePassInfoRoute::startRoute(GameScene& scene, CallbackVoid callback) {
    BattlePassInfoPopUp::createPopUp(scene)
        .then([](BattlePassInfoPopUp& popUp) { popUp.signalOnOK.add(&popUp, [&popUp] { popUp.hide(); }); })
        .whenGone(std::move(callback));
}

void BattlePassTutorialRoute::startRoute(GameScene& scene, CallbackVoid callback) {
    BattlePassTutorialPopUp::createPopUp(scene)
        .then([](BattlePassTutorialPopUp& popUp) { popUp.signalOnContinue.add(&popUp, [&popUp] { popUp.hide(); }); })
        .whenGone(std::move(callback));
}

void BattlePassRoyaleTicketRoute::startRoute(GameScene& scene, const CallbackVoid& callback) {
    const auto product = ProductId::getInAppProduct(AbTestBattlePassRoyaleTicket::getPurchaseVariant());
    // A missing product gives an empty price instead of a null dereference.
    const std::string price = product ? product->price.amount.toString() : std::string();
    if (BattlePassRoyaleTicketManager::isRoyaleTicketBought()) {
        callIfSet(callback);
        return;
    }
    // Comes after the bought check, so the experiment is told only of offers that are about to
    // open.
    AbTestBattlePassRoyaleTicket::onBattlePassRoyaleTicketPopUp();
    BattlePassRoyaleTicketPopUp::createPopUp(scene, {.priceString = price})
        .then([](BattlePassRoyaleTicketPopUp& popUp) { popUp.signalOnBuy.add(&popUp, [&popUp] { buyTicket(popUp); }); })
        .whenGone(callback);
}

// Buys the same variant whose price the pop-up shows, since both ask the experiment for it.
// Without a parent scene no payment can start, so the pop-up just closes.
void BattlePassRoyaleTicketRoute::buyTicket(BattlePassRoyaleTicketPopUp& popup) {
    GameScene* scene = popup.parentScene();
    if (!scene) {
        popup.hide();
        return;
    }
    // The ticket itself comes with the player's record from the backend.
    const PaymentRoute::Params params{
        .product = ProductId::getInAppProduct(AbTestBattlePassRoyaleTicket::getPurchaseVariant()),
        .additionalInfo = {.referer = RefererCategory::BattlePassRoyaleTicket}};
    // The payment may end after the pop-up has gone, so the callback tests the handle before using
    // it. It hides the pop-up on success and failure alike.
    Handle<BattlePassRoyaleTicketPopUp> held(&popup);
    PaymentRoute::of(*scene).startPaymentRoute(params, [held](bool /*success*/) {
        if (held) {
            held->hide();
        }
    });
}

// Shows the closing pop-up only when both branches are collected and it has not been shown before;
// otherwise the caller carries on at once. The status is stored before opening, so a repeated call
// does not open a second one.
void FinalBattlePassRoute::tryToStartRoute(GameScene& scene, const CallbackVoid& callback) {
    BattlePassManager& manager = BattlePassManager::Instance();
    const bool bothCollected =
        BattlePassManager::isFreeBranchCollected() && BattlePassManager::isPremiumBranchCollected();
    if (manager.isFinalBattlePassShowed() || !bothCollected) {
        callIfSet(callback);
        return;
    }
    manager.setFinalBattlePassPopUpStatus(true);
    startRoute(scene, callback);
}

void FinalBattlePassRoute::startRoute(GameScene& scene, const CallbackVoid& callback) {
    FinalBattlePassPopUp::createPopUp(scene)
        .then([callback](FinalBattlePassPopUp& popUp) {
            popUp.signalOnContinue.add(&popUp, [&popUp, callback] {
                popUp.hide();
                callIfSet(callback);
            });
        })
        .onClose(callback)
        .onDropped(callback);
}

} // namespace zovav
