#pragma once

#include <cstdint>

#include "framework/core/Signal.h"
#include "framework/core/Singleton.h"

namespace zovav {

class Player;

enum class PiggyBankAnalyticsEvents { EventStart = 0, BuyOutPressed = 3, BuyOutSuccess = 4 };

struct PiggyBankAnalytics {
    static void logPiggyBankEvent(PiggyBankAnalyticsEvents event);
};

/// The piggy bank: started on the hub, it runs for 108 hours and takes 400 to 500 coins from each main level won, up
/// to 12,000. From 7,000 on it can be bought out for real money, twice in an event.
class PiggyEventManager : public Singleton<PiggyEventManager> {
public:
    static constexpr int64_t PIGGY_EVENT_DURATION = 108 * 3'600'000LL;
    static constexpr int64_t PIGGY_EVENT_INTERVAL = 180 * 3'600'000LL;
    static constexpr int PIGGY_EVENT_LAST_TRANSACTIONS_CHECK = 5;
    static constexpr int PIGGY_EVENT_LAST_TRANSACTIONS_MAX_LIMIT = 10;
    static constexpr int PIGGY_EVENT_MIN_REMAINING_LEVELS = 20;
    static constexpr int MAX_BUYOUT = 2;
    static constexpr int PIGGY_BANK_MIN_COINS = 7'000;
    static constexpr int PIGGY_BANK_MAX_COINS = 12'000;
    static constexpr int PIGGY_BANK_MIN_PER_LEVEL = 400;
    static constexpr int PIGGY_BANK_MAX_PER_LEVEL = 500;

    enum class BuyoutType { FirstBuyout = 0, AdditionalBuyout = 1 };

    void init();

    /// Raises `signalOnPiggyCoinsUpdated` with the bank's count, changed or not.
    void updatePiggyCoins();

    int64_t getEventRemainingTime() const;
    bool isMaxBuyoutCount() const;
    bool isPiggyEventActive() const;
    bool canStartPiggyEvent() const;
    static bool hasEnoughLevelsLeft();

    void startPiggyEvent();
    /// Opens a bought bank: its coins go to the balance. Without a pass held at this moment it pays nothing.
    void finishPiggyEvent();
    /// Drops as much of `coins` as the bank has room for.
    void addPiggyCoins(int coins);

    /// 400 to 500, at most the room left.
    int getPiggyCoinsForOneLevel() const;
    bool hasEnoughPiggyCoins() const { return isEnoughCoinsAmount(piggyCoins()); }
    bool hasMaximumPiggyCoins() const { return isMaximumCoinsAmount(piggyCoins()); }
    static bool isEnoughCoinsAmount(int amount) { return amount >= PIGGY_BANK_MIN_COINS; }
    static bool isMaximumCoinsAmount(int amount) { return amount >= PIGGY_BANK_MAX_COINS; }
    /// A bought bank waits to be opened.
    bool hasValidPendingReward() const;
    int getRemainingCoinsToFullBank() const;
    float getPiggyEventProgress() const;
    BuyoutType convertStepsToBuyout() const;

    int piggyCoins() const { return piggyCoins_; }
    int piggyPass() const;
    int64_t piggyEventStart() const;
    int64_t piggyEventEnd() const { return piggyEventStart() + PIGGY_EVENT_DURATION; }

    SignalInt signalOnPiggyCoinsUpdated;
    /// The event ended with its last buy-out.
    SignalVoid signalOnPiggyEventFinished;

private:
    void onPlayerUpdated(const Player& player);
    void setPiggyCoins(int coins);
    static const Player& player();

    int piggyCoins_ = 0;
};

} // namespace zovav
