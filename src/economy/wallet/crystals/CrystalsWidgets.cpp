/*
 * Shows crystal amounts: one widget follows the balance while enabled, the other shows whatever
 * price it is given.
 */
#include "economy/wallet/crystals/CrystalsWidgets.h"

#include "economy/wallet/crystals/CrystalsManager.h"
#include "framework/text/NumbersFormat.h"

namespace zovav {

void CrystalsQuantityAutoupdate::onEnable() {
    CrystalsManager::Instance().signalOnCrystalsUpdated.add(this, &CrystalsQuantityAutoupdate::show);
    // The signal reports only changes, so the present balance has to be shown here.
    show(CrystalsManager::Instance().crystalsQuantity());
}

void CrystalsQuantityAutoupdate::onDisable() {
    CrystalsManager::Instance().signalOnCrystalsUpdated.remove(this);
}

void CrystalsQuantityAutoupdate::show(int quantity) {
    crystalsLabel_->setText(NumbersFormat::formatLongNumber(quantity));
}

void CrystalsPriceLabel::setPrice(int crystals) {
    setText(NumbersFormat::formatLongNumber(crystals));
}

} // namespace zovav
