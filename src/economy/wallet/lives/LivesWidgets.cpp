/*
 * Keeps labels in step with LifeManager while their component is enabled. Each widget subscribes
 * and draws the current value on enabling, and unsubscribes on disabling. The signal brings the
 * number, while the manager is asked which kind of text fits it.
 */
#include "economy/wallet/lives/LivesWidgets.h"

#include "economy/wallet/lives/LifeManager.h"
#include "framework/text/TimeFormatMS.h"
#include "framework/text/Translation.h"

namespace zovav {

void LivesQuantityAutoupdate::onEnable() {
    LifeManager::Instance().signalOnLifeQuantityChanged.add(this, &LivesQuantityAutoupdate::show);
    // The signal tells only of later changes, so the present count has to be drawn here.
    show(LifeManager::Instance().lifeQuantity());
}

void LivesQuantityAutoupdate::onDisable() {
    LifeManager::Instance().signalOnLifeQuantityChanged.remove(this);
}

void LivesQuantityAutoupdate::show(int quantity) {
    if (!countLabel_ || !unlimitedLabel_) {
        return;
    }
    // The manager stores the new count before it raises the signal, so this answer matches the
    // quantity passed in.
    const bool isUnlimited = LifeManager::Instance().isUnlimitedLives();
    unlimitedLabel_->setVisible(isUnlimited);
    countLabel_->setVisible(!isUnlimited);
    if (isUnlimited) {
        unlimitedLabel_->setText("∞");
    } else {
        countLabel_->setNumber(quantity);
    }
}

void LivesTimerAutoupdate::onEnable() {
    LifeManager::Instance().signalOnTimeToNextChanged.add(this, &LivesTimerAutoupdate::show);
    show(LifeManager::Instance().timeToNext());
}

void LivesTimerAutoupdate::onDisable() {
    LifeManager::Instance().signalOnTimeToNextChanged.remove(this);
}

void LivesTimerAutoupdate::show(int64_t milliseconds) {
    if (!timerLabel_) {
        return;
    }
    const LifeManager& lives = LifeManager::Instance();
    if (lives.isUnlimitedLives()) {
        timerLabel_->setText(TimeFormatMS::formatTime(milliseconds));
    } else if (lives.isFullLife()) {
        // On reaching full the count is set before the time is raised, so that signal already
        // finds the lives full here. After a life is spent from full, the word stays until the
        // next tick raises a time again.
        timerLabel_->setText(Translation::_("Full"));
    } else {
        timerLabel_->setText(TimeFormatMS::millisecondsToTime(milliseconds));
    }
}

} // namespace zovav
