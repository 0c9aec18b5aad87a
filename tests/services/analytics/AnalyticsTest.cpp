/*
 * Checks which analytics lines leave the game for a given series of calls, and which counters
 * outlive a restart. A recorder takes two places at once, as a provider of the statistics hub and
 * as the attribution port, and turns each call into a line of text. `start` restarts the app,
 * plugs the recorder in, sets the player's level and runs the manager's init, after which `take`
 * hands over the lines written since it was last called. Stored values that a test wants init to
 * find must be written before `start`. The funnel of the first session and the launch counter have
 * their own init calls.
 */
#include "backend/client/Api.h"
#include "framework/storage/KeyValue.h"
#include "framework/storage/SecuredKeyValue.h"
#include "framework/util/TimeUtilsMS.h"
#include "platform/ports/Ports.h"
#include "services/analytics/AnalyticsLinks.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/FirstSession.h"
#include "services/analytics/SessionManager.h"
#include "support/AppTest.h"
#include "tracking/Statistics2.h"
#include "tracking/providers/Statistics2_AppsFlyer.h"

namespace zovav {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;
using Lines = std::vector<std::string>;

/// Writes down what reaches the hub's providers and, marked "direct", the attribution plug-in alone.
struct Recorder : IStatisticsProvider, AttributionPort {
    // Builds lines such as "Coins=30" or "win 12 loses=1", with the parameters in the order in
    // which `values()` gives them, so expected texts depend on that order.
    void note(std::string line, const OptionalParameters& list = {}) {
        const StatisticsParameters parameters = list.value_or(StatisticsParameters());
        for (const auto& [key, value] : parameters.values()) {
            line += " " + key + "=" + StatisticsParameters::toText(value);
        }
        lines.push_back(line);
    }

    void logEvent(const std::string& name, const OptionalParameters& list) override { note(name, list); }
    void logLevelWin(int level, const OptionalParameters& list) override { note(fmt::format("win {}", level), list); }
    void logLevelLose(int level, const OptionalParameters& list) override { note(fmt::format("lose {}", level), list); }
    void logRealMoneyPayment(const RealMoneyPayment& payment, const OptionalParameters& list) override {
        note("paid " + payment.category, list);
    }
    void logInnerMoneyPayment(const InnerMoneyPayment& payment, const OptionalParameters& list) override {
        note(fmt::format("spent {} {} {}", payment.productId, payment.price, payment.currency), list);
    }
    void logFirstSessionStep(int id, const std::string& name, std::int64_t duration) override {
        note(fmt::format("step {} {} {}", id, name, duration));
    }
    // The reason is left out of the line, so these tests do not tell one reason from another.
    void logFirstSessionFinish(FirstSessionFinishReason, int id, const std::string& title) override {
        note(fmt::format("finish {} {}", id, title));
    }
    void setCustomValue(const std::string& key, const StatisticsParameters::Value& value) override {
        note(key + "=" + StatisticsParameters::toText(value));
    }
    // Only the name is kept; the values sent to the attribution plug-in are not checked here.
    void sendEvent(const std::string& name, const Values&) override { note("direct " + name); }

    Lines lines;
};

class AnalyticsTest : public AppTest {
protected:
    /// Starts the game's analytics for a player who is to play `nextLevel`.
    void start(int nextLevel) {
        // The restart comes first, so that what follows is set up for the new run and init reads
        // the counters left in storage by the run before.
        restart();
        ports().attribution = recorder;
        Statistics2::addProvider(recorder);
        attribution.emplace(Statistics2_AppsFlyer::Config());
        // The list holds one entry for each level already passed: a player about to play level 12
        // has 11. `nextLevel` must be at least 1.
        player().level.resize(nextLevel - 1);
        startRoutine(nullptr, analytics().init());
        // Init runs as a routine over several steps; a listener on this signal shows that it has
        // got far enough to follow the player.
        ASSERT_TRUE(runUntil([] { return Api::Instance().signalPlayerUpdated.hasListeners(); }));
        // The lines of the start itself are set aside, so a test's first `take` holds only what
        // the test caused.
        atStart = take();
    }

    static AnalyticsManager& analytics() { return AnalyticsManager::Instance(); }
    static Player& player() { return Api::Instance().currentPlayer(); }
    static AnalyticsLevel level(int number) { return {number, {.levelId = number, .version = "1"}}; }

    // Empties the recorder as it reads, so two calls in a row give the lines once and then none.
    Lines take() { return std::exchange(recorder->lines, {}); }

    const std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
    std::optional<Statistics2_AppsFlyer> attribution;
    Lines atStart;
};

TEST_F(AnalyticsTest, ReportsTheDayAndEveryChangeOfTheCoins) {
    start(1);
    // 2025-06-01 is 20240 days after 1970-01-01, which fixes the test clock's day.
    EXPECT_THAT(atStart, ElementsAre("Activity Date dayId=20240 date=2025-06-01 analyticsVersion=2", "Coins=0"));
    player().coins = 30;
    Api::Instance().signalPlayerUpdated.raise(player());
    // The same 30 coins are announced twice, but only a changed amount makes a line.
    Api::Instance().signalPlayerUpdated.raise(player());
    EXPECT_THAT(take(), ElementsAre("Coins=30"));
}

TEST_F(AnalyticsTest, ALevelsCountersFeedItsEventsAndSurviveARestart) {
    start(12);
    AnalyticsLevel assisted = level(12);
    assisted.assistanceType = LevelAssistanceType::Probability2Fruit14;
    assisted.assistanceLevel = AssistanceLevel::Easy1;
    analytics().logOpenLevel(assisted);
    // An empty list of boosters gives no event and leaves the counter at 0.
    analytics().logStartingBoosterUsage(assisted, {});
    analytics().logStartingBoosterUsage(level(12), {Booster::Start_Moves5, Booster::Start_Super});
    analytics().logLevelBoosterUsage(level(12), Booster::Bomb);
    analytics().logInnerMoneyPayment("moves", 1, 90, PaymentCurrency::Coins,
                                     {RefererCategory::AdditionalMovesPopUp, "1"});
    // Crystals do not add to `coinsSpent`: the loss below reports 90, the price of the moves
    // alone.
    analytics().logInnerCurrencyUsage(5, PaymentCurrency::Crystals, {RefererCategory::MapTasks, "Task::3"});
    analytics().logLevelLose(assisted, LoseType::NoMoves);
    EXPECT_THAT(
        take(),
        ElementsAre("Open Level assistance=Probability2Fruit14 loses=0 levelBoosters=0 startingBoosters=0 coinsSpent=0",
                    "Assistance=-1", "direct Progress",
                    "Use Starting Booster boosterCount=2 boosterId=Start_Moves5,Start_Super loses=0 levelBoosters=0 "
                    "startingBoosters=2 coinsSpent=0",
                    "Use Level Booster boosterId=Bomb loses=0 levelBoosters=1 startingBoosters=2 coinsSpent=0",
                    "spent moves 90 Coins referer=AdditionalMovesPopUp refererId=1 losesBeforePurchase=0",
                    StartsWith("spent usage:MapTasks:Task::3 5 Crystals"),
                    "lose 12 assistance=Probability2Fruit14 loseType=NoMoves loses=0 levelBoosters=1 "
                    "startingBoosters=2 coinsSpent=90",
                    "direct Progress"));

    // The same level after a restart: the counters must come back from storage, not from memory.
    start(12);
    AnalyticsLevel bonus = level(3);
    // A level off the main path must neither make a line nor disturb the counters of level 12.
    bonus.isMainLevel = false;
    analytics().logLevelLose(bonus, LoseType::Quit);
    EXPECT_THAT(take(), IsEmpty());
    analytics().logLevelWin(level(12));
    // The loss before the restart is now included, and the bonus level's loss is not.
    EXPECT_EQ(take().at(0), "win 12 loses=1 levelBoosters=1 startingBoosters=2 coinsSpent=90");

    start(13);
    // The counters belong to one level, so with level 12 won they are gone.
    EXPECT_EQ(analytics().getLosesOnCurrentLevel(12), 0);
    // The moves were bought on level 12: 15 - 12 = 3 is still within the range of 3, and 16 - 12 =
    // 4 is not.
    EXPECT_TRUE(analytics().isMoves5Purchased(15, 3));
    EXPECT_FALSE(analytics().isMoves5Purchased(16, 3));
}

TEST_F(AnalyticsTest, OnlyRecentLossesAreRememberedAndNoProviderIsNeeded) {
    for (const int lost : {1, 1, 1, 2, 3, 4, 5, 6, 6}) {
        analytics().logLevelLose(level(lost), LoseType::Quit);
        restart(); // Each loss is counted before `init`, and must still add to what is stored.
    }
    start(7);
    EXPECT_TRUE(analytics().isLostLevelTimesOrMore(3));
    // The three levels before 7 are 4, 5 and 6, lost 1 + 1 + 2 = 4 times.
    EXPECT_EQ(analytics().getTotalLosesBeforeLevel(7, 3), 4);
    // Levels 1 and 2 were lost four times between them, yet add nothing any more.
    EXPECT_EQ(analytics().getTotalLosesBeforeLevel(3, 5), 0);

    // This loss pushes out the entries of levels 4 and 5 as well, which the stored pairs of level
    // and losses show below.
    analytics().logLevelLose(level(12), LoseType::Quit);
    EXPECT_FALSE(analytics().isLostLevelTimesOrMore(3));
    EXPECT_EQ(SecuredKeyValue::readJson("analytics.stats.forlevels")->ToString(),
              R"({"level5moves":0,"loses":[[6,2],[12,1]]})");
}

TEST_F(AnalyticsTest, CountsFromADamagedSaveStopAtTheEndOfTheirRange) {
    // One more than this does not fit in an int, and signed overflow is undefined behaviour, so
    // each counter has to stop here.
    constexpr int kMost = std::numeric_limits<int>::max();
    // The saved level matches `start(12)`; counters kept for another level would be dropped and
    // the test would prove nothing.
    SecuredKeyValue::writeAsyncJsonLater("analytics.stats", JSONObject().set("level", 12).set("levelBoosters", kMost));
    // Doubled braces are how fmt writes a plain one, and {0} puts the same maximum in for levels
    // 10 and 11.
    SecuredKeyValue::writeAsyncJsonLater("analytics.stats.forlevels",
                                         JSONObject(fmt::format(R"({{"loses":[[10,{0}],[11,{0}]]}})", kMost)));
    SecuredKeyValue::writeAsyncJsonLater("analytics.stats.user", JSONObject().set("rewardedVideos", kMost));
    start(12);

    analytics().logLevelBoosterUsage(level(12), Booster::Bomb);
    analytics().logLevelLose(level(11), LoseType::Quit);
    analytics().logRewardedVideo(RewardedVideoReferrer::Lives, AdvertAction::Finish);
    EXPECT_THAT(take().at(0), testing::HasSubstr(fmt::format("levelBoosters={}", kMost)));
    // Levels 10 and 11 both stand at the maximum, so the sum has to stop there too, not just the
    // single counters.
    EXPECT_EQ(analytics().getTotalLosesBeforeLevel(12, 3), kMost);
}

TEST_F(AnalyticsTest, APurchaseReportsTheMilestonesThatItReaches) {
    // The third case adds a first payment of 10 to nineteen of 5, taking the total from 95 to 105,
    // past the mark for a big total. In the second, 12 was already a big payment and 32 in all is
    // short of that mark; in the fourth, a history of 100 has already passed both.
    const struct {
        std::vector<int> history;
        int price;
        Lines milestones;
    } cases[] = {
        {{}, 1, {"First Purchase purchaseId=gems", "direct Unique_PU"}},
        {{5, 12}, 15, {}},
        {std::vector(19, 5), 10, {"First Big Purchase purchaseId=gems", "Total Big Purchase purchaseId=gems"}},
        {{100}, 50, {}},
    };
    for (const auto& [history, price, milestones] : cases) {
        start(5);
        player().paymentHistory = history;
        // 60 hours are two and a half days, reported as the 2 whole days in `daysSinceInstall`.
        player().created = TimeUtilsMS::Now() - 60 * TimeUtilsMS::kHour;
        AnalyticsLinks::Instance().priceOf = [price = price](const std::string&) { return price; };
        std::string finished;
        AnalyticsLinks::Instance().signalOnPurchaseFinished.add(
            nullptr, [&](RefererCategory, const std::string& id) { finished = id; });

        analytics().logRealMoneyPayment({.productId = "gems", .category = PaymentCategory::Coins});
        Lines expected = milestones;
        // The payment's line comes ahead of its milestones. Its index counts the payment being
        // made, so a history of 19 gives 20.
        expected.insert(expected.begin(), fmt::format("paid Coins referer=Unknown refererId= losesBeforePurchase=0 "
                                                      "purchaseIndex={} daysSinceLast=-1 daysSinceInstall=2",
                                                      history.size() + 1));
        EXPECT_EQ(take(), expected);
        // Only a payment with no history before it sets this mark, whatever its price.
        EXPECT_EQ(analytics().madeFirstPurchaseDuringSession, history.empty());
        EXPECT_EQ(finished, "gems");
    }
}

TEST_F(AnalyticsTest, WatchedVideosAreCountedAcrossRestarts) {
    start(1);
    for (int watched = 0; watched < 9; ++watched) {
        analytics().logRewardedVideo(RewardedVideoReferrer::Lives, AdvertAction::Finish);
        // Cancelled videos must not count: otherwise the tenth would be reached within this loop.
        analytics().logRewardedVideo(RewardedVideoReferrer::Lives, AdvertAction::Cancel);
    }
    start(1);
    // Nine were finished before the restart, so this is the tenth and brings "Rewarded_10"; the
    // eleventh brings no such extra line. The referrer makes no difference to the count.
    analytics().logRewardedVideo(RewardedVideoReferrer::RandomStartingBooster, AdvertAction::Finish);
    analytics().logRewardedVideo(RewardedVideoReferrer::Lives, AdvertAction::Finish);
    // A cancelled interstitial is not reported, unlike the click after it.
    analytics().logInterstitialVideo(AdvertAction::Cancel);
    analytics().logInterstitialVideo(AdvertAction::Click);
    EXPECT_THAT(take(), ElementsAre("Rewarded Video Finish referrer=RandomStartingBooster", "direct Rewarded_10",
                                    "Rewarded Video Finish referrer=Lives", "Interstitial Video action=click",
                                    "direct IT_click"));
}

TEST_F(AnalyticsTest, TheFunnelReportsEachStepOnceAndClosesSkippedOnes) {
    using enum FirstSessionEvent;
    start(1);
    FirstSession::init();
    FirstSession::logFirstSessionStep(OpenGame);
    // The duration is given in steps of 100 milliseconds: 1234 becomes 1200.
    advanceClock(1234);
    FirstSession::logFirstSessionStep(GameStory_Started);
    // This is step 4, so step 3 is first closed as skipped. The event after it comes too late and
    // adds no line. Both lines carry -1 in place of a duration.
    FirstSession::logFirstSessionStep(InitialDialog_DialogStart);
    FirstSession::logFirstSessionStep(GameStory_Finished);
    EXPECT_THAT(take(), ElementsAre("step 1 OpenGame -1", "step 2 GameStory_Started 1200", "step 3 SkippedTo_4 -1",
                                    "step 4 InitialDialog_DialogStart -1"));

    start(1);
    // The index in this list is the step's number: 1 to 16 are marked as done, so 17 is next. It
    // has to be stored before init, which reads it.
    KeyValue::writeString("firstSession", "[0,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1]");
    FirstSession::init();
    // Step 1 is marked as done in the store, so it is not reported a second time.
    FirstSession::logFirstSessionStep(OpenGame);
    FirstSession::logFirstSessionStep(Task1_NicknameReady);
    EXPECT_THAT(take(), ElementsAre("step 17 Task2_NicknameReady -1"));
    FirstSession::logFirstSessionStep(Task9_Start);
    // Only the last line is compared, since the steps between 17 and 42 are closed ahead of it.
    EXPECT_EQ(take().back(), "finish 42 Task9_Start");

    // That the funnel is over must be known from storage after a new launch.
    restart();
    FirstSession::init();
    EXPECT_TRUE(FirstSession::isFirstSessionFinished());
}

TEST_F(AnalyticsTest, LaunchesAreCounted) {
    // The count is raised once by each init and kept in storage, so the n-th launch reads n.
    for (int launch = 1; launch <= 3; ++launch) {
        restart();
        SessionManager::init();
        EXPECT_EQ(SessionManager::getLaunchOnTheDevice(), launch);
    }
}

} // namespace
} // namespace zovav
