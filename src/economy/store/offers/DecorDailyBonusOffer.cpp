/*
 * Offers the statue in a pop-up, runs its purchase and brings the hub's map up to date afterwards.
 * The hub's launch step and a tap on the building both lead to showPopUp; its buy button leads to
 * buyDecorDailyBonusOffer, which opens the pop-up again if the payment fails. The singleton holds
 * the two hooks that reach the hub and the flag that limits the automatic showing.
 */
#include "economy/store/offers/DecorDailyBonusOffer.h"

#include "backend/actions/ApiPendingActions.h"
#include "backend/client/Api.h"
#include "backend/progress/PlayerProgress.h"
#include "economy/store/experiments/AbTests.h"
#include "economy/store/payments/PaymentRoute.h"
#include "economy/store/prices/ProductId.h"
#include "framework/text/Translation.h"
#include "shell/scenes/GameScene.h"

#include <algorithm>

namespace zovav {
namespace {

bool isHub(GameScene& scene) {
    const auto& activeHub = DecorDailyBonusOfferRoute::Instance().activeHub;
    return activeHub && activeHub() == &scene;
}

} // namespace

void DecorDailyBonusOfferAction::updatePlayer(Player& player) const {
    player.isDecorDailyBonusBought = true;
}

PopUpRequest<DecorDailyBonusOfferPopUp> DecorDailyBonusOfferPopUp::createPopUp(GameScene& parent) {
    return openPopUp<DecorDailyBonusOfferPopUp>(parent, "DecorDailyBonusOfferPopUp")
        .then(&DecorDailyBonusOfferPopUp::init);
}

void DecorDailyBonusOfferPopUp::init() {
    setTitle(Translation::_("Stone Cat"));
    // Without a known price the button keeps the text it already has.
    if (const auto price = ProductId::priceById(AbTestDecorDailyBonus::getPurchaseVariant())) {
        buyButton_->setButtonText(price->toString());
    }
    onTap(*buyButton_, [this] { onBuyClick.raise(); });
}

bool DecorDailyBonusOfferRoute::isFeatureActive() {
    return AbTestDecorDailyBonus::isStatueAvailable();
}

bool DecorDailyBonusOfferRoute::isTimeToShowPopUp() {
    return isFeatureActive() && std::ranges::count(levelsForAutoShowPopUp, playerNextLevel()) > 0 &&
           !Instance().isPopUpAutoShownInSession && !Api::Instance().currentPlayer().isDecorDailyBonusBought;
}

void DecorDailyBonusOfferRoute::miniRoute(GameScene& scene, MiniRouteParams&, CallbackVoid next) {
    if (!isHub(scene) || !isTimeToShowPopUp()) {
        return next();
    }
    // Set only here, so taps on the building neither use up the automatic showing nor are limited
    // by it.
    Instance().isPopUpAutoShownInSession = true;
    showPopUp(scene, std::move(next));
}

void DecorDailyBonusOfferRoute::showPopUp(GameScene& hub, CallbackVoid callback) {
    // The scene is held by handle because it may be gone by the time the button is tapped.
    const auto connect = [hub = Handle(&hub)](DecorDailyBonusOfferPopUp& popUp) {
        popUp.onBuyClick.add(&popUp, [hub, &popUp] {
            if (hub) {
                buyDecorDailyBonusOffer(*hub, popUp);
            }
        });
    };
    DecorDailyBonusOfferPopUp::createPopUp(hub).then(connect).whenGone(std::move(callback));
    AbTestDecorDailyBonus::onDecorDailyBonusOfferPopUp();
}

void DecorDailyBonusOfferRoute::buyDecorDailyBonusOffer(GameScene& hub, DecorDailyBonusOfferPopUp& popUp) {
    // Hiding comes first, so the callback given to showPopUp does not wait for the store.
    popUp.hide();
    const PaymentRoute::Params params{ProductId::getInAppProduct(AbTestDecorDailyBonus::getPurchaseVariant()),
                                      {.referer = RefererCategory::DecorDailyBonusOffer}};
    // The hub may be gone by the time the store answers: the statue of the next hub shows itself as it should.
    PaymentRoute::of(hub).startPaymentRoute(params, [hub = Handle(&hub)](bool success) {
        // The purchase is recorded before the hub is looked at, so it counts even when that scene
        // has gone.
        if (success) {
            ApiPendingActions::Instance().addAction(DecorDailyBonusOfferAction());
        }
        if (!hub) {
            return;
        }
        if (!success) {
            // The first pop-up has its own callback to answer, so the new one gets an empty one
            // and the launch steps do not go on twice.
            return showPopUp(*hub, [] {});
        }
        if (const auto& refresh = Instance().refreshState) {
            refresh(*hub, StateRestored);
        }
    });
}

void DecorDailyBonusOfferRoute::connectBuilding(Signal<>& onClick) {
    onClick.add(nullptr, &DecorDailyBonusOfferRoute::onBuildingClick);
}

void DecorDailyBonusOfferRoute::onBuildingClick() {
    const auto& activeHub = Instance().activeHub;
    // With no hook set, or another scene active, the tap does nothing.
    if (GameScene* hub = activeHub ? activeHub() : nullptr) {
        showPopUp(*hub, [] {});
    }
}

} // namespace zovav
