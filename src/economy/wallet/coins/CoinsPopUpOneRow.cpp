/*
 * Builds the cards of the coin and crystal shops from templates and fills each with its price,
 * amount and bundle. addRows creates a card per entry and ties its button to the caller's signal;
 * show fills the common parts, then showPack or showPile does the rest. The template decides
 * between those two: a card with a booster panel is a pack.
 */
#include "economy/wallet/coins/CoinsPopUpOneRow.h"

#include "economy/wallet/boosters/BoosterManager.h"
#include "framework/text/NumbersFormat.h"
#include "framework/text/TimeFormatMS.h"
#include "framework/text/Translation.h"
#include "shell/popups/PopUp.h"
#include "shell/resources/GlobalIconStorage.h"
#include "stage/templates/Attributes.h"
#include "stage/templates/Templates.h"

namespace zovav {
namespace {

/// The prices, in dollars, from which each larger pile is shown.
constexpr std::array kPilePrices{0, 5, 10, 20, 40, 100};

} // namespace

void CoinsPopUpOneRow::addRows(PopUp& shop, Node& list, std::string_view design,
                               const PaymentsManager::Entries& entries, const std::optional<std::string>& extraId,
                               Signal<CoinsPurchase>& onClick) {
    for (const PaymentsManager::Entry& entry : entries) {
        // An entry whose card cannot be created is skipped and the rest still appear.
        if (auto* row = Templates::Instance().create<CoinsPopUpOneRow>(design, list)) {
            row->node().setName(entry->product->id);
            row->show(*entry, entry->getGift(extraId));
            // The signal is held by reference, so it must outlive the card; the entry is captured
            // by copy because the loop variable ends with its turn.
            shop.onChoice(*row->priceButton_, [&onClick, entry] { onClick.raise(*entry); });
        }
    }
}

void CoinsPopUpOneRow::configure(Attributes& attributes) {
    attributes.read("piles", piles_);
}

void CoinsPopUpOneRow::show(const CoinsPurchase& purchase, const BonusGift& gift) {
    const bool isCrystals = purchase.type == CoinsPurchase::Type::Crystals;
    quantity_->setText(NumbersFormat::formatLongNumber(isCrystals ? gift.crystals : gift.coins));
    priceButton_->setButtonText(purchase.product->price.toString());
    ulives_->setActive(gift.unlimitedLivesTime > 0);
    ulivesLabel_->setText(TimeFormatMS::formatTimeSingleComponent(gift.unlimitedLivesTime));
    if (boosterPanel_) {
        showPack(purchase, gift);
    } else {
        showPile(purchase);
    }
}

void CoinsPopUpOneRow::showPile(const CoinsPurchase& purchase) {
    // The sprite number is the count of thresholds not above the price: 7 gives 2, exactly 10
    // gives 3, and 100 or more gives 6. Raising negative prices to 0 keeps the number at 1 or
    // higher.
    const auto size = std::ranges::upper_bound(kPilePrices, std::max(purchase.curPurchase->price, 0));
    icon_->setSprite(fmt::format("{}{}", piles_, size - kPilePrices.begin()));
    offer_->setActive(purchase.offer != CoinsPurchase::Offer::None);
    offerTitle_->setText(purchase.offer == CoinsPurchase::Offer::MostPopular ? Translation::_("Most Popular")
                                                                             : Translation::_("Best Value"));
}

void CoinsPopUpOneRow::showPack(const CoinsPurchase& purchase, const BonusGift& gift) {
    offerTitle_->setText(purchase.name);
    icon_->setSprite(GlobalIconStorage::Instance().coinsStorage->getIcon(purchase.iconId));
    priceButton_->setVisible(!gift.boosters.empty());

    auto booster = gift.boosters.begin();
    // The panel's slots are filled in the order of the gift's boosters. Slots left over are
    // switched off, and boosters beyond the last slot are not shown.
    for (Node* item : boosterPanel_->children()) {
        item->setActive(booster != gift.boosters.end());
        if (item->isActive()) {
            item->find<SpriteWidget>("icon")->setSprite(BoosterManager::getSpriteByBooster(booster->first));
            item->find<Label>("count")->setText(fmt::format("x{}", booster->second));
            ++booster;
        }
    }
}

} // namespace zovav
