/*
 * Shows the result of a purchase and, when coins were bought, plays a coin flight before closing.
 * configure fills the icon table from the layout, and init needs that table to pick a picture.
 * init also keeps its params, because the sound and the button handler read them later. The button
 * leads to onContinue, which either hides the pop-up or starts the flight whose end hides it.
 */
#include "economy/store/payments/PurchasePopUp.h"

#include "framework/text/Translation.h"
#include "shell/resources/SoundManager.h"
#include "stage/templates/Attributes.h"

namespace zovav {

PopUpRequest<PurchasePopUp> PurchasePopUp::createPopUp(GameScene& parent, Params params) {
    return openPopUp<PurchasePopUp>(parent, "PurchasePopUp", std::move(params));
}

void PurchasePopUp::configure(Attributes& attributes) {
    PopUp::configure(attributes);
    attributes.read("successSound", successSound_);
    attributes.readData("icon", [this](Attributes& icon) {
        // The index is read first because it picks the map slot that receives the sprite.
        int index = 0;
        icon.read("index", index);
        icon.read("sprite", purchaseIconSprites_[index]);
    });
}

void PurchasePopUp::init(const Params& params) {
    params_ = params;
    const PaymentConfirmationInfo& info = params.info;
    const bool success = params.status == Status::Success;
    status_->setState(params.status);
    setTitle(success ? Translation::_("Purchase success!") : Translation::_("Purchase failed!"));
    purchaseStatusLabel_->setText(success ? Translation::_("Purchase successfully complited!")
                                          : Translation::_("Purchase failed!"));

    if (purchaseIconSprites_.contains(info.icon)) {
        purchaseIcon_->setSprite(purchaseIconSprites_.at(info.icon));
    } else {
        Log::error("The purchase pop-up has no icon {}", info.icon);
        purchaseIcon_->setVisible(false);
    }
    const std::string& amount = success ? info.successLabel : info.failLabel;
    purchaseLabel_->setText(amount.empty() ? "+0"
                                           : Translation::_(amount, {{"added_count", std::to_string(info.quantity)}}));
    guiCoins_->setActive(false);
    onTap(*continueButton_, [this] { onContinue(); });
}

void PurchasePopUp::onPopUpFullyVisible() {
    if (params_.status == Status::Success) {
        SoundManager::playEffect(successSound_);
    }
}

void PurchasePopUp::onContinue() {
    const bool hasCoins = params_.status == Status::Success && params_.info.icon == PaymentConfirmationInfo::kCoinsIcon;
    // Without bought coins the first test settles the condition, so the flag stays untouched and
    // the pop-up closes. With coins, the first tap gets false from the exchange, sets the flag and
    // goes on to the flight; a second tap gets true and closes at once.
    if (!hasCoins || std::exchange(animationStarted_, true)) {
        hide();
        return;
    }
    guiCoins_->setActive(true);
    coinsFlyAnimation_->startFly({.scoreToAddDuringAnimation = params_.info.quantity,
                                  .maxPos = glm::vec2(-450, 100),
                                  .onAnimationEnd = owned(this, [this] { hide(); })});
}

PopUpRequest<MessagePopUp> TransactionProcessingPopUp::create(GameScene& parent, const CallbackVoid& onClose) {
    return MessagePopUp::createPopUp(parent, "TransactionProcessingPopUp",
                                     {.title = Translation::_("Purchase success!")})
        .whenGone(onClose);
}

} // namespace zovav
