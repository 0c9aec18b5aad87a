#pragma once

#include "economy/store/payments/PurchasePopUp.h"
#include "economy/store/widgets/SaleItemsView.h"
#include "economy/wallet/boosters/BoosterFlyAnimation.h"
#include "shell/popups/PopUp.h"
#include "shell/widgets/Buttons.h"
#include "shell/widgets/StateLayout.h"

namespace zovav {

/// One day of the statue's week: `<bonus-day/>`.
class BonusPopUpItem : public Component {
public:
    enum class ItemMode { Marked = 0, Highlighted = 1, Unknown = 3 };

    void setGift(const BonusGift& gift, int dayNumber);
    void setMode(ItemMode mode);

    /// The reward's widget; null before a gift is set.
    PopUpPurchaseItem* item() const;
    GGButton& button() const { return *button_; }

private:
    Bound<StateLayout> itemLayout_{this, "mode"};
    Bound<SaleItemsView> view_{this, "view"};
    Bound<GGButton> button_{this, "button"};
    Bound<Label> title_{this, "title"};
};

/// The statue's week, with today's gift to take. The gift is paid before the pop-up opens; taking it only flies it
/// to its balance.
class DecorDailyBonusPopUp : public PopUp {
public:
    struct Params {
        std::vector<BonusGift> gifts;
        int highlightedItemIndex = 0;
    };

    static PopUpRequest<DecorDailyBonusPopUp> createPopUp(GameScene& parent, Params params);

    void init(const Params& params);

    /// Raised once, when today's gift has landed.
    SignalVoid signalOnClaim;

private:
    void onClaimBtnClick();
    void onAnimationEnd();

    Bound<Node> items_{this, "items"};
    Bound<BoosterFlyAnimation> boosterFlyAnimation_{this, "fly"};
    Handle<PopUpPurchaseItem> highlightedItem_;
    Handle<GGButton> highlightedButton_;
    bool isAnimationShown_ = false;
    bool isClaimed_ = false;
};

/// What the statue does, opened by a tap on it.
class DecorDailyBonusInfoPopUp : public PopUp {
public:
    static PopUpRequest<DecorDailyBonusInfoPopUp> createPopUp(GameScene& parent);

    void init();

private:
    Bound<GGButton> okButton_{this, "okButton"};
};

} // namespace zovav
