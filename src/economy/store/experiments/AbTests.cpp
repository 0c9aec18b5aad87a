/*
 * Runs the live experiments and answers the game's questions about them. At game start each live
 * test is drawn, kept or stopped according to the player's next level, and a test with a variant
 * gets a reporter in the shared Reporters map. The getters compare that reporter's group with a
 * control name, while the event methods pass steps, levels and purchases to it. Before
 * onGameStart() has run there are no reporters, so the getters give their defaults and events are
 * dropped.
 */
#include "economy/store/experiments/AbTests.h"

#include "backend/progress/PlayerProgress.h"
#include "economy/store/experiments/AbTestsManager.h"
#include "economy/store/experiments/CorvaneLevelBasedTest.h"
#include "economy/store/prices/ProductIds.h"

#include <map>

namespace zovav {
namespace {

struct LiveTest {
    std::string id;
    std::vector<std::string> variants;
    /// The highest next level at which a variant is drawn.
    int lastStartLevel;
    CorvaneLevelBasedTest::Scales scales;
};

// From this next level on, a test is stopped at game start and its stored variant erased.
constexpr int kStopLevel = 51;
// As lastStartLevel this shuts out new players, since a next level of 1 or more is above it. A
// variant stored earlier still gets its reporter.
constexpr int kNeverDrawn = 0;
constexpr std::array kRetiredTests{"Purchase-1-Assist", "Disable-HardAssist", "MoreInterstitials",
                                   "Starting-Offer",    "DecorPricing",       "Lose-Level-Moves"};

// These lists must stay above the tests that use them: objects in one source file are initialized
// in the order of their definition.
const std::vector kLevelTiers{0, 5, 10, 20, 30, 35, 50};
const std::vector kVideoTiers{0, 3, 5, 10, 15, 20, 30};

const LiveTest kStoreCoins{"StoreCoins", {"Old", "New"}, 1, {{"nan", "show", "purch-store", "purch"}, kLevelTiers}};
const LiveTest kStatue{"Statue", {"without", "with"}, 1, {{"nan", "avaliable", "purch"}, kLevelTiers, kVideoTiers}};
const LiveTest kTicket{"BattlePassRoyaleTicket",
                       {"A-price_4.99", "B-price_6.99", "C-price_8.99"},
                       21,
                       {{"nan", "avaliable", "purch"}, {21, 26, 31, 36, 41, 46, 50}}};
const LiveTest kPaywall{"Paywall-3",
                        {"without", "with"},
                        kNeverDrawn,
                        {{"nan", "show", "purch"}, {0, 31, 32, 33, 34, 35, 50}, kVideoTiers}};

/// The reporters of the tests that have run since the game was started. A test keeps its variant until the game ends.
struct Reporters : Singleton<Reporters> {
    std::map<std::string, CorvaneLevelBasedTest> byTest;
};

// Gives null for a test without a variant, which callers must check. The pointer stays good while
// other tests are added, because a std::map does not move its elements.
CorvaneLevelBasedTest* reporterOf(const LiveTest& test) {
    auto& reporters = Reporters::Instance().byTest;
    return reporters.contains(test.id) ? &reporters.at(test.id) : nullptr;
}

/// Whether the test has a variant, and another than `control`.
bool differsFrom(const LiveTest& test, std::string_view control) {
    // No reporter gives false, the same as being in the control group. A caller that negates the
    // result therefore treats players outside the test like that group.
    const CorvaneLevelBasedTest* reporter = reporterOf(test);
    return reporter && reporter->groupName() != control;
}

// Each test has its own TestSteps enum, hence the auto parameter. The step travels as a plain
// number counted from 1, so ShownOffer is sent as 2.
void reportStep(const LiveTest& test, auto step) {
    if (CorvaneLevelBasedTest* reporter = reporterOf(test)) {
        reporter->setNewState(static_cast<int>(step));
    }
}

void reportPurchase(const LiveTest& test, auto step, const InAppProduct& product) {
    if (CorvaneLevelBasedTest* reporter = reporterOf(test)) {
        reporter->logNewPurchase(static_cast<int>(step), product);
    }
}

void startOrStop(const LiveTest& test) {
    AbTestsManager& tests = AbTestsManager::Instance();
    const int level = playerNextLevel();
    // Worked out before startTest(), which makes the test active and would turn this false. The
    // ticket, with a last start level of 21, is drawn at next level 21 but not at 22.
    const bool startsNow = !tests.isTestActive(test.id) && level <= test.lastStartLevel;
    if (startsNow) {
        tests.startTest(test.id, test.variants);
    } else if (level >= kStopLevel) {
        tests.stopTest(test.id);
    }
    // Covers both a variant drawn just now and one restored from an earlier launch. After
    // stopTest() there is none, so no reporter is made.
    if (const auto variant = tests.getTestVariant(test.id)) {
        Reporters::Instance().byTest.insert_or_assign(test.id, CorvaneLevelBasedTest(test.id, *variant, test.scales));
    }
    // Only a fresh draw reports a start; later launches skip it. The reporter exists here because
    // startTest() has stored a variant and the step above has used it.
    if (startsNow) {
        reporterOf(test)->onTestStart();
    }
}

} // namespace

std::optional<std::string> AbTestCoinsPopUp::getCoinsExtraBenefitType() {
    return differsFrom(kStoreCoins, "Old") ? std::optional("mini") : std::nullopt;
}

std::optional<std::string> AbTestCoinsPopUp::getSaleExtraBenefitType() {
    return differsFrom(kStoreCoins, "Old") ? std::optional("extra") : std::nullopt;
}

void AbTestCoinsPopUp::onCoinsPacksPopUp() {
    reportStep(kStoreCoins, TestSteps::ShownOffer);
}

void AbTestCoinsPopUp::onSaleShown() {
    reportStep(kStoreCoins, TestSteps::ShownOffer);
}

bool AbTestDecorDailyBonus::isStatueAvailable() {
    // On sale for "with" and for players outside the test; only another variant hides it.
    return !differsFrom(kStatue, "with");
}

std::string AbTestDecorDailyBonus::getPurchaseVariant() {
    return ProductId::InApp_DecorDailyBonusOfferMiddle;
}

void AbTestDecorDailyBonus::onDecorDailyBonusOfferPopUp() {
    reportStep(kStatue, TestSteps::Available);
}

std::string AbTestBattlePassRoyaleTicket::getPurchaseVariant() {
    // Players outside the test pay the middle price, as group B does. Past this check a reporter
    // is certain, so the next comparison only separates A, the low price, from C, the high one.
    if (!differsFrom(kTicket, "B-price_6.99")) {
        return ProductId::InApp_BattlePassRoyaleTicketMiddle;
    }
    return differsFrom(kTicket, "A-price_4.99") ? ProductId::InApp_BattlePassRoyaleTicketHigh
                                                : ProductId::InApp_BattlePassRoyaleTicketLow;
}

void AbTestBattlePassRoyaleTicket::onBattlePassRoyaleTicketPopUp() {
    reportStep(kTicket, TestSteps::Available);
}

bool AbTestPaywall::isStrict() {
    return differsFrom(kPaywall, "without");
}

void AbTestPaywall::onPaywallRoute() {
    reportStep(kPaywall, TestSteps::ShownOffer);
}

void AbTestPaywall::onPaywallUnlocked() {
    reportStep(kPaywall, TestSteps::Purchase);
}

void AbTestRunner::onGameStart() {
    for (const char* testId : kRetiredTests) {
        AbTestsManager::Instance().stopTest(testId);
    }
    for (const LiveTest* test : {&kPaywall, &kTicket, &kStoreCoins, &kStatue}) {
        startOrStop(*test);
    }
}

void AbTestRunner::onLevelPassed(int level) {
    for (const LiveTest* test : {&kStoreCoins, &kTicket, &kPaywall, &kStatue}) {
        if (CorvaneLevelBasedTest* reporter = reporterOf(*test)) {
            reporter->logLevelPassed(level);
        }
    }
}

void AbTestRunner::onPurchaseFinished(RefererCategory category, const InAppProduct& product) {
    using enum RefererCategory;
    using CoinsSteps = AbTestCoinsPopUp::TestSteps;
    const bool isSale = category == StarterPackPopUp || category == WeekendSalePopUp || category == HolidaySalePopUp;
    // Sent whatever the category: anything but the three sales counts as PurchaseCoins. A ticket
    // purchase is thus reported here and again to its own test below.
    reportPurchase(kStoreCoins, isSale ? CoinsSteps::PurchaseSale : CoinsSteps::PurchaseCoins, product);
    if (category == DecorDailyBonusOffer) {
        reportPurchase(kStatue, AbTestDecorDailyBonus::TestSteps::Purchase, product);
    }
    if (category == BattlePassRoyaleTicket) {
        reportPurchase(kTicket, AbTestBattlePassRoyaleTicket::TestSteps::Purchase, product);
    }
}

} // namespace zovav
