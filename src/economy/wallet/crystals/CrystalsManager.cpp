/*
 * Copies the crystal balance from each player update and tells listeners when it differs from the
 * last.
 */
#include "economy/wallet/crystals/CrystalsManager.h"

#include "backend/client/Api.h"

namespace zovav {

void CrystalsManager::init() {
    Api::Instance().signalPlayerUpdated.add(this, &CrystalsManager::onPlayerUpdated);
    // Takes the current record at once instead of waiting for the first update.
    onPlayerUpdated(Api::Instance().currentPlayer());
}

void CrystalsManager::onPlayerUpdated(const Player& player) {
    if (std::exchange(crystalsQuantity_, player.crystals) != player.crystals) {
        signalOnCrystalsUpdated.raise(crystalsQuantity_);
    }
}

} // namespace zovav
