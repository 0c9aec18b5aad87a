/*
 * Shows the row of daily gifts around the highlighted day and plays the claim of that one. A tap
 * flies the gift's icon to its place in the hub, and signalOnClaim follows when the flight ends,
 * or at once when there is nothing to fly. No payment is made here. The info pop-up is separate
 * and only has text and a button.
 */
#include "economy/wallet/decor/DecorDailyBonusPopUp.h"

#include "framework/text/Translation.h"
#include "shell/scenes/GameScene.h"

namespace zovav {

void BonusPopUpItem::setGift(const BonusGift& gift, int dayNumber) {
    view_->init(gift);
    title_->setText(Translation::_("Day {day}", {{"day", std::to_string(dayNumber)}}));
}

void BonusPopUpItem::setMode(ItemMode mode) {
    itemLayout_->setState(mode);
    // Only the highlighted day can be tapped, so earlier and later days cannot be claimed.
    button_->setEnabled(mode == ItemMode::Highlighted);
}

PopUpPurchaseItem* BonusPopUpItem::item() const {
    const std::vector<PopUpPurchaseItem*> shown = view_->shownItems();
    // Just the first widget stands for the gift, even if it shows several; null if it shows none.
    return shown.empty() ? nullptr : shown.front();
}

PopUpRequest<DecorDailyBonusPopUp> DecorDailyBonusPopUp::createPopUp(GameScene& parent, Params params) {
    return openPopUp<DecorDailyBonusPopUp>(parent, "DecorDailyBonusPopUp", std::move(params));
}

void DecorDailyBonusPopUp::init(const Params& params) {
    setTitle(Translation::_("Stone Cat"));
    const std::vector<BonusPopUpItem*> days = items_->findAll<BonusPopUpItem>();
    for (size_t i = 0; i < days.size(); ++i) {
        BonusPopUpItem& day = *days[i];
        const int index = static_cast<int>(i);
        // The layout may hold more days than there are gifts; the rest get an empty gift. Titles
        // count from one, so index 0 is "Day 1".
        day.setGift(i < params.gifts.size() ? params.gifts[i] : BonusGift(), index + 1);
        // With an index of 2, days 1 and 2 are marked, day 3 can be claimed and later ones are
        // unknown. An index outside the row highlights nothing, and no claim can start.
        if (index < params.highlightedItemIndex) {
            day.setMode(BonusPopUpItem::ItemMode::Marked);
        } else if (index > params.highlightedItemIndex) {
            day.setMode(BonusPopUpItem::ItemMode::Unknown);
        } else {
            day.setMode(BonusPopUpItem::ItemMode::Highlighted);
            // Read after setGift, since the item is null until the view has been filled.
            highlightedItem_ = day.item();
            highlightedButton_ = &day.button();
            day.button().signalOnClick.add(this, [this] { onClaimBtnClick(); });
        }
    }
}

void DecorDailyBonusPopUp::onClaimBtnClick() {
    // Further taps during the flight would start it again.
    if (std::exchange(isAnimationShown_, true)) {
        return;
    }
    if (highlightedButton_) {
        highlightedButton_->setEnabled(false);
    }
    GameScene* hub = GameScene::activeScene();
    // Without an icon or a hub the flight is left out, but the claim must still be reported to its
    // listeners.
    if (!highlightedItem_ || !hub) {
        return onAnimationEnd();
    }
    PopUpPurchaseItem& item = *highlightedItem_;
    SpriteWidget& icon = item.getIconSprite();
    boosterFlyAnimation_->startFly({.sprite = icon.sprite(),
                                    .flyFrom = &icon.node(),
                                    .flyTo = BoosterFlyAnimation::getDefaultFlyDestination(item.getIconState(), *hub),
                                    .startSize = icon.node().size().y,
                                    .scale = 1,
                                    .onAnimationEnd = owned(this, [this] { onAnimationEnd(); })});
}

void DecorDailyBonusPopUp::onAnimationEnd() {
    // Both the flight and the shortcut above end here; the flag keeps the signal to a single
    // raise.
    if (!std::exchange(isClaimed_, true)) {
        signalOnClaim.raise();
    }
}

PopUpRequest<DecorDailyBonusInfoPopUp> DecorDailyBonusInfoPopUp::createPopUp(GameScene& parent) {
    return openPopUp<DecorDailyBonusInfoPopUp>(parent, "DecorDailyBonusInfoPopUp")
        .then(&DecorDailyBonusInfoPopUp::init);
}

void DecorDailyBonusInfoPopUp::init() {
    setTitle(Translation::_("Stone Cat!"));
    onChoice(*okButton_);
}

} // namespace zovav
