/*
 * Follows level events from the analytics manager to the test server and compares the bodies that
 * arrive. The server's list of requests only grows during a test, and `nextReport` walks through
 * it one entry at a time, so reports must be read in the order in which they are sent.
 */
#include "backend/BackendFixture.h"
#include "services/analytics/AnalyticsManager.h"

namespace zovav {
namespace {

class LevelReportsTest : public BackendFixture {
protected:
    void startAnalytics() {
        startOnline();
        startRoutine(nullptr, analytics().init());
        // Events are logged only once init has finished, so that they find the manager ready.
        ASSERT_TRUE(runUntil([] { return analytics().isInited(); }));
    }

    static AnalyticsManager& analytics() { return AnalyticsManager::Instance(); }

    /// Waits for one more report than before.
    JSONObject nextReport() {
        const auto reports = [this] { return server().received("/play/level-event/"); };
        EXPECT_TRUE(runUntil([&] { return reports().size() > seen_; }));
        return reports().at(seen_++).body.getObject("data").value();
    }

private:
    // Not reset by a second start, because the server still lists the earlier reports.
    std::size_t seen_ = 0;
};

TEST_F(LevelReportsTest, AttemptsAndPaymentsReachTheServerUnderTheLevelLastPlayed) {
    startAnalytics();
    const AnalyticsLevel level{1, {.levelId = 1, .version = "3"}, LevelAssistanceType::None, AssistanceLevel::Hard2};
    analytics().logOpenLevel({1, {.levelId = 1}}); // Without a version there is no report.
    analytics().logLevelBoosterUsage(level, Booster::Bomb);
    analytics().logLevelLose(level, LoseType::Quit);
    // The two losses bring one report between them. The booster sends none of its own but appears
    // in the state as `levelBoosters` 1.
    analytics().logLevelLose(level, LoseType::NoMoves);
    EXPECT_EQ(
        nextReport().ToString(),
        fmt::format(
            R"({{"payer":false,"event":3,"level":1,"version":"3","gameVersion":"{}","platform":"android","assist":2,)"
            R"("data":{{"state":{{"levelBoosters":1,"startingBoosters":0,"videoMoves2":0}}}}}})",
            applicationVersion()));

    startAnalytics();
    // Buying lives sends nothing; the next report is that of the moves. A payment names no level,
    // so level 1 and version "3" come from the last attempt.
    analytics().logInnerMoneyPayment("lives", 1, 90, PaymentCurrency::Coins, {RefererCategory::LivesPopUp});
    analytics().logInnerMoneyPayment("moves", 1, 90, PaymentCurrency::Coins, {RefererCategory::AdditionalMovesPopUp});
    EXPECT_THAT(nextReport().ToString(), testing::HasSubstr(R"("event":4,"level":1,"version":"3")"));
    // 499 with 2 decimal places is sent as 4.99.
    analytics().logRealMoneyPayment({.productId = "gems", .price = InAppPrice{{499, 2}, "EUR"}});
    EXPECT_THAT(nextReport().ToString(), testing::EndsWith(R"(},"price":4.99,"currency":"EUR"}})"));
    EXPECT_EQ(server().received("/play/level-event/").size(), 3u);
}

} // namespace
} // namespace zovav
