#pragma once

#include "economy/store/payments/PaymentsManager.h"
#include "shell/widgets/Buttons.h"

namespace zovav {

class PopUp;

/// One card of the coin or crystal shop: a pile, or a pack of coins and boosters, with its price in real money.
class CoinsPopUpOneRow : public Component {
public:
    /// Adds a card of the template `design` to `list` for each entry. Its price button raises `onClick` and
    /// closes `shop`. `extraId` picks the bundles.
    static void addRows(PopUp& shop, Node& list, std::string_view design, const PaymentsManager::Entries& entries,
                        const std::optional<std::string>& extraId, Signal<CoinsPurchase>& onClick);

protected:
    /// Attribute: `piles`.
    void configure(Attributes& attributes) override;

private:
    void show(const CoinsPurchase& purchase, const BonusGift& gift);
    void showPile(const CoinsPurchase& purchase);
    void showPack(const CoinsPurchase& purchase, const BonusGift& gift);

    Bound<SpriteWidget> icon_{this, "icon"};
    Bound<Label> quantity_{this, "quantity"};
    Bound<CandyButton> priceButton_{this, "priceButton"};
    Bound<Label> offerTitle_{this, "offerTitle"};
    Bound<Node> ulives_{this, "ulives"};
    Bound<Label> ulivesLabel_{this, "ulivesLabel"};
    MaybeBound<Node> offer_{this, "offer"};
    MaybeBound<Node> boosterPanel_{this, "boosterPanel"};
    std::string piles_;
};

} // namespace zovav
