/*
 * Offers the end of adverts from the hub's launch step or its button, and runs the payment. Both
 * ways meet in showPopUp, whose buy signal starts buyTurnOffAds. Success goes out through
 * signalOnBought, which hides the button, and then to the pop-up for its coin flight. A flag keeps
 * the launch step to one showing in a run; the button ignores it.
 */
#include "economy/store/offers/TurnOffAdsRoute.h"

#include "backend/client/Api.h"
#include "backend/progress/GameStory.h"
#include "backend/progress/PlayerProgress.h"
#include "economy/store/offers/OfferPopUps.h"
#include "economy/store/payments/PaymentRoute.h"
#include "economy/store/payments/PaymentsManager.h"

namespace zovav {
namespace {

constexpr int PERIOD_TO_SHOW_POP_UP_IN_LEVELS = 50;

void buyTurnOffAds(TurnOffAdsPopUp& popUp) {
    const PaymentRoute::Params params{ProductId::getInAppProduct(ProductId::InApp_TurnOffAds),
                                      {.referer = RefererCategory::TurnOffAdsPopUp}};
    PaymentRoute::of(*popUp.parentScene()).startPaymentRoute(params, [popUp = Handle(&popUp)](bool success) {
        // The pop-up was not hidden for the payment, so after a failure the player can try again
        // in it.
        if (!success) {
            return;
        }
        // Raised even if the pop-up has gone; only the coin flight needs it.
        TurnOffAdsRoute::Instance().signalOnBought.raise();
        if (popUp) {
            popUp->purchaseSuccess();
        }
    });
}

} // namespace

bool TurnOffAdsRoute::canDisableAds() {
    return !PaymentsManager::hasMadeRealPayments() && playerNextLevel() >= GameStory::MIN_LEVEL_FOR_NON_CONSUMABLES;
}

bool TurnOffAdsRoute::isTimeToShowPopUp() {
    // Levels 50, 100 and 150 qualify, 51 does not.
    return playerNextLevel() % PERIOD_TO_SHOW_POP_UP_IN_LEVELS == 0 && !Instance().isPopUpShownInSession_;
}

void TurnOffAdsRoute::miniRoute(GameScene& scene, MiniRouteParams&, const CallbackVoid& next) {
    const std::function<GameScene*()>& activeHub = Instance().activeHub;
    // The hook is tested before it is called, since calling an empty std::function throws.
    if (!activeHub || activeHub() != &scene || !canDisableAds() || !isTimeToShowPopUp()) {
        next();
        return;
    }
    Instance().isPopUpShownInSession_ = true;
    showPopUp(scene, next);
}

void TurnOffAdsRoute::showPopUp(GameScene& scene, const CallbackVoid& callback) {
    const auto connect = [](TurnOffAdsPopUp& popUp) {
        popUp.onBuyClick.add(&popUp, [&popUp] { buyTurnOffAds(popUp); });
    };
    TurnOffAdsPopUp::createPopUp(scene).then(connect).whenGone(callback);
}

void TurnOffAdsButton::onStart() {
    GGButton::onStart();
    const auto hideIfPayer = [this] {
        // This only hides: a later player update does not bring the button back.
        if (!TurnOffAdsRoute::canDisableAds()) {
            setVisible(false);
        }
    };
    hideIfPayer();
    Api::Instance().signalPlayerUpdated.add(this, hideIfPayer);
    TurnOffAdsRoute::Instance().signalOnBought.add(this, [this] { setVisible(false); });
    signalOnClick.add(this, [this] {
        if (auto* scene = node().findAbove<GameScene>(); scene && !scene->isBlocked()) {
            TurnOffAdsRoute::showPopUp(*scene);
        }
    });
}

} // namespace zovav
