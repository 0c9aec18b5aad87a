/*
 * Fills two offer pop-ups with their amounts and turns taps and the end of a countdown into
 * callbacks or signals. Neither pop-up pays or unlocks by itself; that is left to the code that
 * opens it. TurnOffAdsPopUp keeps the coin amount read in init, so that purchaseSuccess can fly
 * the same number later.
 */
#include "economy/store/offers/OfferPopUps.h"

#include "economy/store/prices/PricelistManager.h"
#include "economy/store/prices/ProductId.h"
#include "economy/store/widgets/ItemFlyAnimation.h"
#include "framework/text/NumbersFormat.h"

namespace zovav {

PopUpRequest<PaywallPopUp> PaywallPopUp::showPopUp(GameScene& parent, Params params) {
    return openPopUp<PaywallPopUp>(parent, "PaywallPopUp", std::move(params));
}

void PaywallPopUp::init(const Params& params) {
    coinsQuantityLabel_->setText(NumbersFormat::formatLongNumber(params.price));
    onChoice(*fixNowButton_, params.onFixClick);
    timer_->signalOnTimeUp.add(this, [this, onTimeUp = params.onTimeUp] {
        // Once the pop-up is on its way out, the end of the countdown no longer counts, so it
        // cannot add a second answer.
        if (!hideStarted()) {
            hide();
            callIfSet(onTimeUp);
        }
    });
    timer_->startTimer(params.endTime);
}

PopUpRequest<TurnOffAdsPopUp> TurnOffAdsPopUp::createPopUp(GameScene& parent) {
    return openPopUp<TurnOffAdsPopUp>(parent, "TurnOffAdsPopUp").then(&TurnOffAdsPopUp::init);
}

void TurnOffAdsPopUp::init() {
    const std::string productId = ProductId::InApp_TurnOffAds;
    coinsAmount_ = PricelistManager::Instance().getCoinsQuantityById(productId, PricelistManager::Type::Payments);
    coinsSum_->setText(NumbersFormat::formatLongNumber(coinsAmount_));
    if (const auto price = ProductId::priceById(productId)) {
        buyButton_->setButtonText(price->toString());
    }
    onTap(*buyButton_, [this] { onBuyClick.raise(); });
}

void TurnOffAdsPopUp::purchaseSuccess() {
    const Node* target = parentScene() ? RewardTargets::of(*parentScene()).coinsCounter.get() : nullptr;
    auto* counter = target ? target->findFirst<CoinsQuantityAutoupdate>() : nullptr;
    // Without a scene or a coin counter there is nowhere to fly to, so the pop-up just closes.
    if (!counter) {
        hide();
        return;
    }
    // The end of the flight hides the pop-up, so the ways to buy again or close it are taken away
    // first.
    buyButton_->setVisible(false);
    popUpBackground->hideCloseButton();
    hideOnBlackOverlayClick = false;
    coinsFlyAnimation_->coinsQuantity = counter;
    coinsFlyAnimation_->startFly({.scoreToAddDuringAnimation = coinsAmount_,
                                  .maxPos = glm::vec2(-270, 0),
                                  .onAnimationEnd = owned(this, [this] { hide(); })});
}

} // namespace zovav
