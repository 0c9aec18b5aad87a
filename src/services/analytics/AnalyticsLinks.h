#pragma once

#include "backend/rewards/PaymentParams.h"
#include "framework/core/Signal.h"
#include "framework/core/Singleton.h"
#include "match3/engine/level/LevelAssistanceType.h"

#include <functional>
#include <string>

namespace zovav {

/// What analytics asks of the wallet and the store, and tells them. They lie above it, so `app/` makes the
/// connections, once: this outlives a re-login.
struct AnalyticsLinks : Singleton<AnalyticsLinks> {
    std::function<int()> lives = [] { return 0; };
    std::function<bool()> hasUnlimitedLives = [] { return false; };
    /// A real-money product's price in the price list, in whole dollars.
    std::function<int(const std::string& productId)> priceOf = [](const std::string&) { return 0; };
    std::function<AssistanceLevel()> playerAssistance = [] { return AssistanceLevel::Normal; };

    /// Raised with the number of a main level once its win has been reported.
    SignalInt signalOnLevelPassed;
    /// Raised with the product's id once a real-money purchase has been reported.
    Signal<RefererCategory, std::string> signalOnPurchaseFinished;
};

} // namespace zovav
