/*
 * Shows the coin balance on a label and lets animations take over the number for a while. While a
 * hold is in place, balance updates are ignored and only addCount and substractCount move the
 * label; releasing the last hold returns it to the balance.
 */
#include "economy/wallet/coins/CoinsQuantityAutoupdate.h"

#include "economy/wallet/coins/CoinsManager.h"
#include "framework/text/NumbersFormat.h"
#include "framework/util/Rounding.h"

namespace zovav {

void CoinsQuantityAutoupdate::updateCount() {
    updateCount(CoinsManager::Instance().coinsQuantity());
}

void CoinsQuantityAutoupdate::updateCount(int quantity) {
    if (animationModeRequests_ <= 0 && quantity != lastQuantity_) {
        show(quantity);
    }
}

void CoinsQuantityAutoupdate::enableAnimationMode() {
    // Must precede the new hold, since updateCount does nothing while one is in place.
    updateCount();
    ++animationModeRequests_;
}

void CoinsQuantityAutoupdate::disableAnimationMode() {
    animationModeRequests_ = std::max(animationModeRequests_ - 1, 0);
    updateCount();
}

void CoinsQuantityAutoupdate::addCount(int quantity) {
    show(saturatingAdd(lastQuantity_, quantity));
}

void CoinsQuantityAutoupdate::substractCount(int quantity) {
    // Widened before negating, so even the lowest int can be negated without overflow.
    show(saturatingAdd(lastQuantity_, -int64_t{quantity}));
}

void CoinsQuantityAutoupdate::onEnable() {
    CoinsManager::Instance().signalOnCoinsUpdated.add(this, [this] { updateCount(); });
    // Catches up with changes missed while disabled. lastQuantity_ starts at -1, so a balance of 0
    // is drawn too.
    updateCount();
}

void CoinsQuantityAutoupdate::onDisable() {
    CoinsManager::Instance().signalOnCoinsUpdated.remove(this);
}

void CoinsQuantityAutoupdate::show(int quantity) {
    lastQuantity_ = quantity;
    if (coinsLabel_) {
        coinsLabel_->setText(NumbersFormat::formatLongNumber(quantity));
    }
}

} // namespace zovav
