/*
 * Fills the coin shop with a short selection of offers once the pop-up opens, and adds the full
 * lists when the player asks for more. Every card, whichever list it is in, raises the same
 * signalCoinsClick.
 */
#include "economy/wallet/coins/CoinsPacksPopUp.h"

#include "economy/store/experiments/AbTests.h"
#include "economy/wallet/coins/CoinsPopUpOneRow.h"

namespace zovav {

PopUpRequest<CoinsPacksPopUp> CoinsPacksPopUp::createPopUp(GameScene& parent) {
    return openPopUp<CoinsPacksPopUp>(parent, "CoinsPacksPopUp").then(&CoinsPacksPopUp::showSelectedOffers);
}

void CoinsPacksPopUp::showSelectedOffers() {
    PaymentsManager& payments = PaymentsManager::Instance();
    addRows("packs", "coins-pack-card", payments.getSelectedCoinsPacksList());
    addRows("coins", "shop-card", payments.getSelectedCoinsList());
    popUpVariant_ = payments.getPurchasesLevel();
    onTap(*moreOffersButton_, [this] { showAllOffers(); });
    AbTestCoinsPopUp::onCoinsPacksPopUp();
}

void CoinsPacksPopUp::showAllOffers() {
    // The exchange marks the full list as showing and yields the former state, so a second tap
    // does not add the rows again.
    if (std::exchange(popUpVariant_, CoinsPopUpVariant::FullList) == CoinsPopUpVariant::FullList) {
        return;
    }
    PaymentsManager& payments = PaymentsManager::Instance();
    // Both kinds go into one list, packs above piles.
    addRows("allOffers", "coins-pack-card", payments.getCoinsPacksList());
    addRows("allOffers", "coins-card-wide", payments.getCoinsList());
    scrollViewStateLayout_->setState(ScrollState::ScrollView);
}

void CoinsPacksPopUp::addRows(std::string_view list, std::string_view design, const PaymentsManager::Entries& entries) {
    CoinsPopUpOneRow::addRows(*this, get(list), design, entries, PaymentsManager::getBenefitTypeForCoins(),
                              signalCoinsClick);
}

} // namespace zovav
