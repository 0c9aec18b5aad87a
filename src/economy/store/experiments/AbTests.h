#pragma once

#include "backend/rewards/Products.h"

// The live experiments, as the rest of the game sees them. Nothing is reported for a test that is not running.
namespace zovav {

/// "StoreCoins": whether shops and sales give their alternative amounts of coins.
struct AbTestCoinsPopUp {
    enum class TestSteps { NoInteraction = 1, ShownOffer, PurchaseSale, PurchaseCoins };

    static std::optional<std::string> getCoinsExtraBenefitType();
    static std::optional<std::string> getSaleExtraBenefitType();
    static void onCoinsPacksPopUp();
    static void onSaleShown();
};

/// "Statue": whether the daily bonus of the statue is on sale.
struct AbTestDecorDailyBonus {
    enum class TestSteps { NoInteraction = 1, Available, Purchase };

    static bool isStatueAvailable();
    /// The id of the product to offer.
    static std::string getPurchaseVariant();
    static void onDecorDailyBonusOfferPopUp();
};

/// "BattlePassRoyaleTicket": which of three prices the ticket has.
struct AbTestBattlePassRoyaleTicket {
    enum class TestSteps { NoInteraction = 1, Available, Purchase };

    /// The id of the product to offer.
    static std::string getPurchaseVariant();
    static void onBattlePassRoyaleTicketPopUp();
};

/// "Paywall-3". It is no longer drawn: only an install that already has a variant keeps it.
struct AbTestPaywall {
    enum class TestSteps { NoInteraction = 1, ShownOffer, Purchase };

    static bool isStrict();
    static void onPaywallRoute();
    static void onPaywallUnlocked();
};

/// Starts and stops the tests, and tells them what the player has done.
struct AbTestRunner {
    static void onGameStart();
    static void onLevelPassed(int level);
    static void onPurchaseFinished(RefererCategory category, const InAppProduct& product);
};

} // namespace zovav
