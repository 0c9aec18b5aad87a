/*
 * Runs the piggy bank on top of the player record, which holds the coins, passes, steps and start
 * time. Changes are queued as pending actions and not written here; when the record updates, the
 * new count is copied into piggyCoins_ and listeners hear of it if it differs. That copy serves
 * display and change detection, while the decisions on room and payout read the record itself.
 */
#include "events/piggy/PiggyEventManager.h"

#include "backend/actions/ApiPendingActions.h"
#include "backend/client/Api.h"
#include "backend/progress/PlayerProgress.h"
#include "economy/store/payments/PaymentsManager.h"
#include "events/piggy/PiggyActions.h"
#include "events/piggy/PiggyFeature.h"
#include "framework/util/EnumName.h"
#include "framework/util/Random.h"
#include "framework/util/TimeUtilsMS.h"
#include "level/LevelManager.h"
#include "tracking/Statistics2.h"

#include <algorithm>

namespace zovav {

void PiggyBankAnalytics::logPiggyBankEvent(PiggyBankAnalyticsEvents event) {
    // The enum value's name is what gets logged, so renaming a value changes the statistics.
    Statistics2::logEvent("Piggy Bank Event", StatisticsParameters{{"name", std::string(enumName(event))}});
}

const Player& PiggyEventManager::player() {
    return Api::Instance().currentPlayer();
}

void PiggyEventManager::init() {
    Api::Instance().signalPlayerUpdated.add(this, &PiggyEventManager::onPlayerUpdated);
    // Called by hand once, since the record may already hold coins before its first update signal.
    onPlayerUpdated(player());
    LevelManager::Instance().addMainLevelFeatureCreator(PiggyLevelFeature::createIfActive);
}

void PiggyEventManager::onPlayerUpdated(const Player& updated) {
    setPiggyCoins(updated.piggyCoins);
}

void PiggyEventManager::setPiggyCoins(int coins) {
    // The new count is stored before the signal, so a listener that reads piggyCoins() sees it.
    if (std::exchange(piggyCoins_, coins) != coins) {
        signalOnPiggyCoinsUpdated.raise(coins);
    }
}

void PiggyEventManager::updatePiggyCoins() {
    piggyCoins_ = player().piggyCoins;
    signalOnPiggyCoinsUpdated.raise(piggyCoins_);
}

int PiggyEventManager::piggyPass() const {
    return player().piggyPass;
}

int64_t PiggyEventManager::piggyEventStart() const {
    return player().piggyStart;
}

int64_t PiggyEventManager::getEventRemainingTime() const {
    return std::max<int64_t>(piggyEventEnd() - TimeUtilsMS::Now(), 0);
}

bool PiggyEventManager::isMaxBuyoutCount() const {
    return player().piggySteps >= MAX_BUYOUT;
}

bool PiggyEventManager::isPiggyEventActive() const {
    // Ends at 108 hours or at the second buy-out, whichever comes first.
    return getEventRemainingTime() > 0 && !isMaxBuyoutCount();
}

bool PiggyEventManager::hasEnoughLevelsLeft() {
    return getRemainingLevelsCount() >= PIGGY_EVENT_MIN_REMAINING_LEVELS;
}

bool PiggyEventManager::canStartPiggyEvent() const {
    // Only players whose recent payments were small are offered the bank.
    return Api::Instance().isOnline() && playerNextLevel() >= 20 && hasEnoughLevelsLeft() &&
           TimeUtilsMS::Now() - piggyEventEnd() >= PIGGY_EVENT_INTERVAL && !isPiggyEventActive() &&
           PaymentsManager::getHighestCheck(PIGGY_EVENT_LAST_TRANSACTIONS_CHECK) <=
               PIGGY_EVENT_LAST_TRANSACTIONS_MAX_LIMIT;
}

void PiggyEventManager::startPiggyEvent() {
    // Does not ask canStartPiggyEvent itself, so the caller must; the action sets coins and steps
    // back to 0.
    ApiPendingActions::Instance().addAction(PiggyStartEventAction());
    PiggyBankAnalytics::logPiggyBankEvent(PiggyBankAnalyticsEvents::EventStart);
}

void PiggyEventManager::finishPiggyEvent() {
    // Asked again here, as the pop-up that leads to this may have stood open while the record changed.
    if (!hasValidPendingReward()) {
        return;
    }
    ApiPendingActions::Instance().addAction(PiggyFinishEventAction(player().piggyCoins));
    PiggyBankAnalytics::logPiggyBankEvent(PiggyBankAnalyticsEvents::BuyOutSuccess);
    // Checked after the action, relying on the record to count this buy-out already: steps going
    // from 1 to 2 end the event. A bank opened after time has run out raises the signal too.
    if (!isPiggyEventActive()) {
        signalOnPiggyEventFinished.raise();
    }
}

void PiggyEventManager::addPiggyCoins(int coins) {
    // With 11,800 in the bank, 450 coins add 200. A full bank queues no action.
    if (const int added = std::min(coins, getRemainingCoinsToFullBank()); added > 0) {
        ApiPendingActions::Instance().addAction(PiggyAddCoinsAction(added));
    }
}

int PiggyEventManager::getPiggyCoinsForOneLevel() const {
    // The upper bound is exclusive, hence the + 1 that lets 500 be drawn. Each call draws anew, so
    // keep the result if the same number is to be shown and added.
    const int drawn = URandom::generator().range(PIGGY_BANK_MIN_PER_LEVEL, PIGGY_BANK_MAX_PER_LEVEL + 1);
    return std::min(drawn, getRemainingCoinsToFullBank());
}

bool PiggyEventManager::hasValidPendingReward() const {
    // Does not ask whether the event is active, so a bank bought just before the end can still be
    // opened.
    return piggyPass() > 0 && isEnoughCoinsAmount(player().piggyCoins);
}

int PiggyEventManager::getRemainingCoinsToFullBank() const {
    return std::max(PIGGY_BANK_MAX_COINS - player().piggyCoins, 0);
}

float PiggyEventManager::getPiggyEventProgress() const {
    // The cast comes before the division, so 6,000 coins give 0.5 and not 0.
    return isPiggyEventActive() ? static_cast<float>(player().piggyCoins) / PIGGY_BANK_MAX_COINS : 0.0f;
}

PiggyEventManager::BuyoutType PiggyEventManager::convertStepsToBuyout() const {
    return player().piggySteps == 0 ? BuyoutType::FirstBuyout : BuyoutType::AdditionalBuyout;
}

} // namespace zovav
