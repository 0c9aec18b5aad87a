#pragma once

#include "backend/rewards/BonusGift.h"
#include "stage/widgets/Label.h"
#include "stage/widgets/SpriteWidget.h"

namespace zovav {

/// One reward of an offer, as a picture and an amount: `<purchase-item size="140"/>`.
class PopUpPurchaseItem : public Component {
public:
    enum class PurchaseModeState { Booster = 1, Coins, Lives };

    struct Item {
        PurchaseModeState state = PurchaseModeState::Coins;
        int64_t quantity = 0; ///< A count, or the milliseconds of unlimited lives.
        Booster boosterId = Booster::Bomb;
        std::string iconName{}; ///< A picture of the coins' or lives' icon table, in place of the template's.
    };

    void init(const Item& item);

    const std::optional<Item>& cachedItem() const { return cachedItem_; }
    PurchaseModeState getIconState() const { return cachedItem_.value_or(Item()).state; }
    SpriteWidget& getIconSprite() const { return *iconSprite_; }

protected:
    /// Attributes: `coinsSprite`, `livesSprite`; `isNewDesign` leaves out the "x" before a count.
    void configure(Attributes& attributes) override;

private:
    Bound<SpriteWidget> iconSprite_{this, "icon"};
    Bound<Label> quantity_{this, "count"};
    std::string coinsSprite_;
    std::string livesSprite_;
    bool isNewDesign_ = false;
    std::optional<Item> cachedItem_;
};

/// Shows a bundle in the item widgets below it, and hides those that it does not need:
///
///     <row class="SaleItemsView" ignoreCoins="true"><purchase-item repeat="5"/></row>
class SaleItemsView : public Component {
public:
    using Item = PopUpPurchaseItem::Item;

    /// Shows the bundle of that real-money product.
    void init(const std::string& purchaseId);
    /// Items beyond the last widget are left out.
    void init(const BonusGift& gift);

    /// Coins, boosters, then unlimited lives.
    std::vector<Item> getItemsList(const BonusGift& gift) const;
    std::vector<PopUpPurchaseItem*> shownItems() const;

protected:
    /// Attribute: `ignoreCoins`.
    void configure(Attributes& attributes) override;

private:
    bool ignoreCoins_ = false;
};

} // namespace zovav
