/*
 * Fills the crystal shop with the same card component as the coin shop, once the pop-up has
 * opened.
 */
#include "economy/wallet/crystals/CrystalsPopUp.h"

#include "economy/store/payments/PaymentsManager.h"
#include "economy/wallet/coins/CoinsPopUpOneRow.h"

namespace zovav {

PopUpRequest<CrystalsPopUp> CrystalsPopUp::createPopUp(GameScene& parent) {
    return openPopUp<CrystalsPopUp>(parent, "CrystalsPopUp").then(&CrystalsPopUp::showOffers);
}

void CrystalsPopUp::showOffers() {
    // The cards keep a reference to signalCoinsClick, which belongs to this pop-up.
    CoinsPopUpOneRow::addRows(*this, *rows_, "crystals-card", PaymentsManager::Instance().getCrystalsList(),
                              PaymentsManager::getBenefitTypeForCrystals(), signalCoinsClick);
}

} // namespace zovav
