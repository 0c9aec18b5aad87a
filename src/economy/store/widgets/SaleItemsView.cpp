/*
 * Shows a bundle of rewards as a row of pictures with amounts. A purchase id is looked up in the
 * price list for its gift, the gift is flattened into an ordered list of items, and the widgets
 * found below the node are filled from that list by position. Each widget keeps a copy of its
 * item, which `shownItems` later uses to pick the widgets that really show something.
 */
#include "economy/store/widgets/SaleItemsView.h"

#include "economy/store/prices/PricelistManager.h"
#include "economy/wallet/boosters/BoosterManager.h"
#include "framework/text/NumbersFormat.h"
#include "framework/text/TimeFormatMS.h"
#include "shell/resources/GlobalIconStorage.h"
#include "stage/templates/Attributes.h"

namespace zovav {

using Kind = PopUpPurchaseItem::PurchaseModeState;

void PopUpPurchaseItem::configure(Attributes& attributes) {
    attributes.read("coinsSprite", coinsSprite_);
    attributes.read("livesSprite", livesSprite_);
    attributes.read("isNewDesign", isNewDesign_);
}

void PopUpPurchaseItem::init(const Item& item) {
    cachedItem_ = item;
    const bool isLives = item.state == Kind::Lives;
    // A booster takes its picture from its id and ignores `iconName`. For coins and lives an empty
    // `iconName` means the template's sprite, and any other name is looked up in the icon table of
    // that kind.
    if (item.state == Kind::Booster) {
        iconSprite_->setSprite(BoosterManager::getSpriteByBooster(item.boosterId));
    } else if (item.iconName.empty()) {
        iconSprite_->setSprite(isLives ? livesSprite_ : coinsSprite_);
    } else {
        const GlobalIconStorage& icons = GlobalIconStorage::Instance();
        iconSprite_->setSprite((isLives ? icons.livesStorage : icons.coinsStorage)->getIcon(item.iconName));
    }
    // A lives quantity is a duration, so it goes to the time formatter and never gets the "x".
    quantity_->setText(isLives ? TimeFormatMS::formatTimeSingleComponent(item.quantity)
                               : (isNewDesign_ ? "" : "x") + NumbersFormat::formatLongNumber(item.quantity));
}

void SaleItemsView::configure(Attributes& attributes) {
    attributes.read("ignoreCoins", ignoreCoins_);
}

void SaleItemsView::init(const std::string& purchaseId) {
    const auto row = PricelistManager::paymentRow(purchaseId);
    if (!row) {
        Log::error("No purchase for id: {}", purchaseId);
    }
    // An unknown id still runs the fill, with a default gift, so the widgets do not go on showing
    // the bundle from an earlier call.
    init(row ? row->gift : BonusGift());
}

void SaleItemsView::init(const BonusGift& gift) {
    const std::vector<Item> items = getItemsList(gift);
    const std::vector<PopUpPurchaseItem*> widgets = node().findAll<PopUpPurchaseItem>();
    for (size_t i = 0; i < widgets.size(); ++i) {
        // With five widgets and three items, widgets 0 to 2 are filled and 3 and 4 are hidden. A
        // hidden widget keeps the item of an earlier bundle, so `cachedItem` alone does not tell
        // whether it is on show.
        widgets[i]->setVisible(i < items.size());
        if (i < items.size()) {
            widgets[i]->init(items[i]);
        }
    }
}

// The order decides what is lost when widgets are few: coins, two boosters and lives make four
// items, so a row of three widgets leaves out the lives. Coins and lives need an amount above
// zero, while a booster entry is listed whatever its count.
std::vector<SaleItemsView::Item> SaleItemsView::getItemsList(const BonusGift& gift) const {
    std::vector<Item> items;
    if (gift.coins > 0 && !ignoreCoins_) {
        items.push_back({Kind::Coins, gift.coins});
    }
    for (const auto& [booster, count] : gift.boosters) {
        items.push_back({Kind::Booster, count, booster});
    }
    if (gift.unlimitedLivesTime > 0) {
        items.push_back({Kind::Lives, gift.unlimitedLivesTime});
    }
    return items;
}

std::vector<PopUpPurchaseItem*> SaleItemsView::shownItems() const {
    std::vector<PopUpPurchaseItem*> widgets = node().findAll<PopUpPurchaseItem>();
    // A widget that is active but was never given an item is dropped too, as it has no kind to fly
    // to a target.
    std::erase_if(widgets,
                  [](const PopUpPurchaseItem* widget) { return !widget->node().isActive() || !widget->cachedItem(); });
    return widgets;
}

} // namespace zovav
