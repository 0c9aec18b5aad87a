/*
 * Shows the hearts and the refill price, and offers the ways to more lives as buttons whose
 * signals the opener handles. The mode is worked out from LifeManager when the pop-up is created
 * and sets the title and layout. Hearts and price go on following the count while it is open.
 */
#include "economy/wallet/lives/LivesPopUp.h"

#include "backend/rewards/Products.h"
#include "economy/wallet/lives/LifeManager.h"
#include "framework/text/Translation.h"
#include "services/adverts/RewardedAds.h"
#include "shell/tween/IdleMotions.h"

namespace zovav {

PopUpRequest<LivesPopUp> LivesPopUp::createPopUp(GameScene& parent) {
    return openPopUp<LivesPopUp>(parent, "LivesPopUp").then([](LivesPopUp& popUp) { popUp.init(getCurrentMode()); });
}

LivesPopUp::Mode LivesPopUp::getCurrentMode() {
    const LifeManager& lives = LifeManager::Instance();
    if (lives.isUnlimitedLives()) {
        return Mode::Unlimited;
    }
    if (lives.isFullLife()) {
        return Mode::Full;
    }
    // A video button is offered only if a rewarded video can be shown at this moment.
    return RewardedAds::canShowRewarded() ? Mode::NotFullVideo : Mode::NotFullNoVideo;
}

void LivesPopUp::init(Mode mode) {
    setTitle(mode == Mode::Unlimited ? Translation::_("Lives") : Translation::_("Get more lives"));
    stateLayout_->setState(mode);
    // The pulse draws the eye to inviting friends when no life is missing, and to the refill
    // otherwise.
    const bool hasPlenty = mode == Mode::Full || mode == Mode::Unlimited;
    (hasPlenty ? *inviteFriendsButton : *refillButton_).node().add<AnimationPulseBigSmall>();

    onChoice(*askFriendsButton, signalAskLivesClick);
    onChoice(*refillButton_, signalRefillLivesClick);
    onChoice(*rewardButton_, signalShowRewardedClick);
    onChoice(*inviteFriendsButton, signalInviteFriendsClick);

    // A life may arrive while the pop-up is open, and make the refill cheaper.
    LifeManager::Instance().signalOnLifeQuantityChanged.add(this, &LivesPopUp::showRefill);
    showRefill();
}

void LivesPopUp::showRefill() {
    const LifeManager& lives = LifeManager::Instance();
    refillButton_->setCoinsQuantity(lives.refillLivesProduct().coinsPrice);
    int number = 0;
    for (Node* heart : hearts_->children()) {
        // With 3 lives the first three hearts are filled. Unlimited lives need their own test, as
        // their count is negative and would fill none.
        heart->findNode("filled")->setActive(++number <= lives.lifeQuantity() || lives.isUnlimitedLives());
    }
}

} // namespace zovav
