/*
 * Stops the player before one level and one task until the lock is opened by coins, by time or by
 * not being in the strict variant. PaywallRoute asks PaywallManager, and a shut lock starts a
 * PaywallShowing, which moves between pop-up and coin shop until it can answer the route's
 * callback. The start of the countdown is kept in KeyValue, the unlock in the player record
 * through PaywallUnlockAction. Asking whether the lock is open can itself add the free unlock.
 */
#include "economy/store/offers/Paywall.h"

#include "backend/actions/ApiPendingActions.h"
#include "backend/client/Api.h"
#include "backend/rewards/PendingActionUtils.h"
#include "economy/store/experiments/AbTests.h"
#include "economy/store/offers/OfferPopUps.h"
#include "economy/wallet/coins/BuyCoinsRoute.h"
#include "framework/storage/KeyValue.h"
#include "framework/util/TimeUtilsMS.h"

namespace zovav {
namespace {

constexpr const char* STORAGE_IS_PAYWALL_STARTED = "paywall.is_paywall_started";
constexpr const char* STORAGE_PAYWALL_START_TIME = "paywall.start_time";
// 71 hours are 255,600,000 ms, counted from the stored start time.
constexpr int64_t END_PAYWALL_AFTER_3_DAYS = TimeUtilsMS::hoursToMs(71);
constexpr int START_BEFORE_LEVEL_ID = 32;
constexpr int START_BEFORE_TASK_ID = 28;

/// One showing. Each of its pop-ups holds a copy, and only one of them is waiting for the player at any time.
struct PaywallShowing {
    Handle<GameScene> scene;
    CallbackSuccess callback;

    void openPopUp() const {
        const CallbackVoid giveUp = [callback = callback] { callIfSet(callback, false); };
        if (!scene) {
            giveUp();
            return;
        }
        // The callbacks copy the whole showing, because the one that opens the pop-up may be a
        // temporary, as in showPaywallIfNeeded.
        const PaywallPopUp::Params params{PaywallManager::getUnlockPrice(), PaywallManager::getEndTime(),
                                          [*this] { onFixClick(); }, [*this] { unlock(0); }};
        // Closing and dropping both answer false, so the route's caller is not left waiting.
        PaywallPopUp::showPopUp(*scene, params).onClose(giveUp).onDropped(giveUp);
    }

    void onFixClick() const {
        const int price = PaywallManager::getUnlockPrice();
        // The countdown may have run out since the pop-up opened; then the player goes on without
        // paying.
        if (PaywallManager::isPaywallUnlocked()) {
            callIfSet(callback, true);
            return;
        }
        EnsureEnoughCoinsRoute::ensureEnough(price, {RefererCategory::Paywall, "unlock_paywall"},
                                             [*this, price](bool enough) {
                                                 if (enough || PaywallManager::isPaywallUnlocked()) {
                                                     unlock(price);
                                                 } else {
                                                     openPopUp();
                                                 }
                                             });
    }

    /// The lock may have opened by itself while the player was in the coin shop; then nothing is charged.
    void unlock(int coins) const {
        // When the time is up, this check adds the free unlock itself and returns true, so
        // unlockPaywall is not called a second time.
        if (!PaywallManager::isPaywallUnlocked()) {
            PaywallManager::unlockPaywall(coins);
        }
        callIfSet(callback, true);
    }
};

} // namespace

PaywallManager::Type PaywallManager::getPaywallType() {
    return AbTestPaywall::isStrict() ? Type::StrictPaywall : Type::NoPaywall;
}

bool PaywallManager::isPaywallStarted() {
    return KeyValue::readBool(STORAGE_IS_PAYWALL_STARTED);
}

int64_t PaywallManager::getEndTime() {
    return KeyValue::readLong(STORAGE_PAYWALL_START_TIME) + END_PAYWALL_AFTER_3_DAYS;
}

bool PaywallManager::isPaywallTimerUp() {
    return isPaywallStarted() && TimeUtilsMS::Now() >= getEndTime();
}

bool PaywallManager::isPaywallUnlockedInPlayer() {
    return Api::Instance().currentPlayer().paywall > 0;
}

bool PaywallManager::isPaywallUnlocked() {
    if (isPaywallUnlockedInPlayer()) {
        return true;
    }
    // A countdown that has not started counts as not up, so a strict player stays locked. In the
    // other cases a free unlock is added, so that the player record holds the answer from then on.
    if (getPaywallType() == Type::StrictPaywall && !isPaywallTimerUp()) {
        return false;
    }
    unlockPaywall(0);
    return true;
}

bool PaywallManager::isPaywallActive() {
    if (isPaywallUnlocked()) {
        return false;
    }
    if (!isPaywallStarted()) {
        // Both values go in one transaction, because getEndTime would be wrong for a start flag
        // without its time. Later calls find the flag and do not restart the countdown.
        const KeyValue::Transaction together;
        KeyValue::writeBool(STORAGE_IS_PAYWALL_STARTED, true);
        KeyValue::writeLong(STORAGE_PAYWALL_START_TIME, TimeUtilsMS::Now());
    }
    return true;
}

void PaywallManager::unlockPaywall(int coins) {
    ApiPendingActions::Instance().addAction(PaywallUnlockAction(coins));
    // The test hears only of unlocks that cost coins.
    if (coins > 0) {
        AbTestPaywall::onPaywallUnlocked();
    }
}

void PaywallUnlockAction::updatePlayer(Player& player) const {
    CoinsPendingActionUtils::subtractCoins(player, coins);
    // isPaywallUnlockedInPlayer takes any value above 0 as open.
    player.paywall = 1;
}

void PaywallRoute::levelRoute(int levelId, GameScene& scene, CallbackSuccess callback) {
    if (levelId == START_BEFORE_LEVEL_ID) {
        showPaywallIfNeeded(scene, std::move(callback));
    } else {
        callIfSet(callback, true);
    }
}

void PaywallRoute::taskRoute(int taskId, GameScene& scene, CallbackSuccess callback) {
    if (taskId == START_BEFORE_TASK_ID) {
        showPaywallIfNeeded(scene, std::move(callback));
    } else {
        callIfSet(callback, true);
    }
}

void PaywallRoute::showPaywallIfNeeded(GameScene& scene, CallbackSuccess callback) {
    if (!PaywallManager::isPaywallActive()) {
        callIfSet(callback, true);
        return;
    }
    PaywallShowing{&scene, std::move(callback)}.openPopUp();
    AbTestPaywall::onPaywallRoute();
}

} // namespace zovav
