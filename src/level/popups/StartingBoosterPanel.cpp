/*
 * Keeps the player's pick of boosters before a level and turns it into a payment when the level
 * starts. The list of active boosters is the one record of the choice: clicks, purchases and
 * videos change that list, and the check boxes are redrawn from it. Boosters earned with a video
 * also go into a set of their own, which the payment leaves out. `createStartingBoosterPanel` has
 * to run first, because it loads the stored choice and finds the buttons that the other methods
 * work on.
 */
#include "level/popups/StartingBoosterPanel.h"

#include "economy/wallet/boosters/BoosterManager.h"
#include "economy/wallet/boosters/BuyBoosterRoute.h"
#include "economy/wallet/boosters/FreeRandomBooster.h"
#include "economy/wallet/lives/LifeManager.h"
#include "services/analytics/AnalyticsLevel.h"

#include <algorithm>

namespace zovav {

void StartingBoosterPanel::createStartingBoosterPanel() {
    activeBoosters_ = BoosterManager::getActiveBoosters();
    // The stock may have run out since the choice was stored. Dropping such boosters before the
    // first redraw keeps them from showing as ticked and from reaching the payment.
    std::erase_if(activeBoosters_, [](Booster booster) { return !BoosterManager::Instance().canUseBooster(booster); });

    boosterButtons_ = node().findAll<BoosterButton>();
    for (BoosterButton* button : boosterButtons_) {
        button->signalOnClick.add(this, [this, button] { onBoosterClick(button->booster()); });
    }
    if (auto* offer = node().findFirst<FreeRandomBooster>()) {
        offer->signalOnBoosterGiven.add(this, &StartingBoosterPanel::setBoosterSelectedForVideo);
    }
    updateBoosterSelection();
}

bool StartingBoosterPanel::isSelected(Booster booster) const {
    return std::ranges::count(activeBoosters_, booster) > 0;
}

void StartingBoosterPanel::onBoosterClick(Booster booster) {
    if (isSelected(booster)) {
        std::erase(activeBoosters_, booster);
        boosterDescriptionStateLayout_->setState(BoosterDescription::Hidden);
    } else if (!BoosterManager::Instance().canUseBooster(booster)) {
        onBuyBooster(booster);
    } else {
        activeBoosters_.push_back(booster);
        showDescription(booster);
    }
    updateBoosterSelection();
}

void StartingBoosterPanel::onBuyBooster(Booster booster) {
    auto onBought = [this](BuyBoosterRoute::PurchaseResult result) {
        if (result.success && result.boughtForVideo) {
            // A video reward skips the stock check that a click makes, since it is not taken from
            // the stock.
            setBoosterSelectedForVideo(result.booster);
        } else if (result.success) {
            // The booster is not selected yet, so a second pass through the click handler picks
            // and describes it, provided the purchase has put it in stock.
            onBoosterClick(result.booster);
        }
    };
    BuyBoosterRoute::startBuyBooster(booster, {RefererCategory::StartLevelPopUp, ""}, owned(this, onBought));
}

void StartingBoosterPanel::showDescription(Booster booster) {
    const BoosterInfo info = BoosterManager::getBoosterDescription(booster);
    boosterDescriptionStateLayout_->setState(BoosterDescription::Visible);
    boosterIconSprite_->setSprite(BoosterManager::getSpriteByBooster(booster));
    boosterTitleLabel_->setText(info.title);
    boosterDescriptionLabel_->setText(info.description);
}

void StartingBoosterPanel::setBoosterSelectedForVideo(Booster booster) {
    if (!isSelected(booster)) {
        activeBoosters_.push_back(booster);
        updateBoosterSelection();
    }
    // Recorded even if the booster was already picked, so a choice made from stock turns into one
    // that is not charged.
    boostersForVideo_.insert(booster);
    if (BoosterButton* button = getBoosterButton(booster)) {
        button->setCheckBoxForVideo();
        button->disableBoosterButtonForVideo();
    }
}

void StartingBoosterPanel::uncheckAll() {
    activeBoosters_.clear();
    updateBoosterSelection();
}

void StartingBoosterPanel::updateBoosterSelection() {
    for (BoosterButton* button : boosterButtons_) {
        button->setCheckboxChecked(isSelected(button->booster()));
    }
}

BoosterButton* StartingBoosterPanel::getBoosterButton(Booster booster) const {
    const auto found = std::ranges::find(boosterButtons_, booster, &BoosterButton::booster);
    return found == boosterButtons_.end() ? nullptr : *found;
}

void StartingBoosterPanel::useSelectedBoosters(const ILevelInfoExtra& level, bool keepChoiceOnFailure) {
    if (!LifeManager::Instance().canStartLevel()) {
        // Clears what an earlier call may have left, so a start refused for want of a life hands
        // over no boosters.
        boostersToUse_.clear();
        return;
    }
    std::vector<Booster> toPay = activeBoosters_;
    // With A and B picked and B earned by video, only A is paid for, but the level still starts
    // with both.
    std::erase_if(toPay, [this](Booster booster) { return boostersForVideo_.contains(booster); });
    if (BoosterManager::Instance().useMultipleBoosters(level.forAnalytics(), std::move(toPay))) {
        saveSelectedBoosters();
        boostersToUse_ = activeBoosters_;
    } else if (!keepChoiceOnFailure) {
        // Only the ticks on screen go; the stored choice is written on success alone.
        uncheckAll();
    }
}

void StartingBoosterPanel::saveSelectedBoosters() const {
    BoosterManager::setActiveBoosters(activeBoosters_);
}

} // namespace zovav
