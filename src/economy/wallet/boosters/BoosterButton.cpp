/*
 * Draws a booster with a tick, a count or a plus, and passes on its taps. Setters store their
 * value and redraw through `showCount`, so the visible parts follow from the stored fields alone.
 * The button does not ask for the stock itself: the count is set by its owner, or by the
 * autoupdate component on the same node, which listens to the manager while it is enabled.
 */
#include "economy/wallet/boosters/BoosterButton.h"

#include "economy/wallet/boosters/BoosterManager.h"
#include "shell/tween/IdleMotions.h"
#include "shell/widgets/ChildPrefab.h"
#include "stage/templates/Attributes.h"

namespace zovav {

BoosterButton* BoosterButton::createDynamic(const ChildPrefab& place, Booster booster) {
    // The 0 is only a start value; the refresh below replaces it with the stock.
    BoosterButton* created = createStatic(place, booster, 0);
    if (created) {
        created->node().ensure<BoosterButtonAutoupdate>().refresh();
    }
    return created;
}

BoosterButton* BoosterButton::createStatic(const ChildPrefab& place, Booster booster, int quantity) {
    auto* created = place.create<BoosterButton>();
    if (created) {
        // The booster goes first: if the template has an autoupdate component, setting the booster
        // refreshes the count, and the given quantity must come after that to be shown.
        created->setBooster(booster);
        created->setQuantity(quantity);
    }
    return created;
}

void BoosterButton::configure(Attributes& attributes) {
    attributes.read("booster", booster_);
    iconSprite->setSprite(getIcon());
    showCount();
    button->signalOnClick.add(this, [this] {
        // Tested at each tap, so taps can be switched off long after this handler was added.
        if (takesTaps_) {
            stopButtonPulse();
            signalOnClick.raise(this);
        }
    });
}

void BoosterButton::setBooster(Booster booster) {
    booster_ = booster;
    iconSprite->setSprite(getIcon());
    if (auto* autoupdate = node().component<BoosterButtonAutoupdate>()) {
        autoupdate->refresh();
    }
}

const Sprite* BoosterButton::getIcon() const {
    return BoosterManager::getSpriteByBooster(booster_);
}

void BoosterButton::setQuantity(int quantity) {
    quantity_ = quantity;
    showCount();
}

void BoosterButton::makeUnlimited() {
    isUnlimited_ = true;
    setButtonEnabled(true);
    showCount();
}

void BoosterButton::setCheckboxChecked(bool checked) {
    isChecked_ = checked;
    showCount();
}

void BoosterButton::setCheckBoxForVideo() {
    boosterCheckLayout_->setState(BoosterChecked::ActiveNotClickable);
}

void BoosterButton::startButtonPulse() {
    button->node().ensure<AnimationPulseBigSmall>().startAnimation();
}

void BoosterButton::stopButtonPulse() {
    // Looks the animation up without creating it, as a button that never pulsed has nothing to
    // stop.
    if (auto* pulse = button->node().component<AnimationPulseBigSmall>()) {
        pulse->stopAnimation();
    }
}

void BoosterButton::showCount() {
    // The tick wins over the stock. Unchecked, 3 in stock shows "3" and 0 shows the plus, while an
    // unlimited booster counts as in stock even at 0.
    const bool inStock = isUnlimited_ || quantity_ > 0;
    checkPlace_->setActive(isChecked_);
    quantityPlace_->setActive(!isChecked_ && inStock);
    plusPlace_->setActive(!isChecked_ && !inStock);
    quantityLabel_->setText(isUnlimited_ ? "∞" : std::to_string(quantity_));
}

void BoosterButtonAutoupdate::refresh() {
    if (auto* button = node().component<BoosterButton>()) {
        button->setQuantity(BoosterManager::Instance().getBoosterQuantity(button->booster()));
    }
}

void BoosterButtonAutoupdate::onEnable() {
    BoosterManager::Instance().signalBoosterQuantityChanged.add(this, &BoosterButtonAutoupdate::refresh);
    // Changes raised while the component was disabled went unheard, so the stock is read again
    // here.
    refresh();
}

void BoosterButtonAutoupdate::onDisable() {
    BoosterManager::Instance().signalBoosterQuantityChanged.remove(this);
}

} // namespace zovav
