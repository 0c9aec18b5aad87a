#pragma once

#include "backend/actions/PendingAction.h"
#include "framework/core/Callbacks.h"

namespace zovav {

class GameScene;

/// Locks one level and one task for 71 hours, for players in the strict variant of the paywall test. The countdown
/// belongs to the device; the unlock is in the player record.
struct PaywallManager {
    enum class Type { NoPaywall, StrictPaywall };

    static constexpr int MAX_PRICE = 12'999;

    static Type getPaywallType();
    static int getUnlockPrice() { return MAX_PRICE; }

    static bool isPaywallStarted();
    static int64_t getEndTime();
    static bool isPaywallTimerUp();
    static bool isPaywallUnlockedInPlayer();

    /// Unlocks for free first, if nothing keeps the lock shut any more.
    static bool isPaywallUnlocked();
    /// Whether the lock is shut. The first yes starts the countdown.
    static bool isPaywallActive();
    static void unlockPaywall(int coins);
};

/// Pays for the unlock and records it.
class PaywallUnlockAction : public PendingAction {
public:
    explicit PaywallUnlockAction(int coins = 0) : PendingAction(PendingActionType::PaywallUnlock), coins(coins) {}

    void updatePlayer(Player& player) const override;

    int coins;

private:
    void describe(JsonFields& json) override { json("coins", coins); }
};

/// The gate before a level or a task. Each answers once, with true when the player may go on.
struct PaywallRoute {
    static void levelRoute(int levelId, GameScene& scene, CallbackSuccess callback);
    static void taskRoute(int taskId, GameScene& scene, CallbackSuccess callback);
    static void showPaywallIfNeeded(GameScene& scene, CallbackSuccess callback);
};

} // namespace zovav
