/*
 * Checks how lives are spent, regained over time, made unlimited and sold as a refill. The first
 * tests drive LifeManager by moving the clock, with one life due every 30 minutes and five as the
 * full stock. The later ones go through LivesRoute, which answers its callback with true when play
 * may start. They check that a refill is charged only when it is needed, and that the route ends
 * in every case shown.
 */
#include "backend/rewards/Products.h"
#include "economy/wallet/WalletFixture.h"
#include "economy/wallet/coins/CoinsManager.h"
#include "economy/wallet/lives/LifeManager.h"
#include "economy/wallet/lives/LivesRoute.h"
#include "framework/util/TimeUtilsMS.h"
#include "shell/popups/MessagePopUp.h"

namespace zovav {
namespace {

using testing::ElementsAre;
using testing::Pair;
using Push = LifeManager::Push;

constexpr int64_t kMinute = TimeUtilsMS::kMinute;

class LivesTest : public WalletFixture {
protected:
    static LifeManager& lives() { return LifeManager::Instance(); }
    LivesRoute& route() { return LivesRoute::of(scene()); }
};

TEST_F(LivesTest, OneTimerServesAllMissingLives) {
    run("profile regular\n use-lives 1");
    // The timer starts with the first life used and later uses do not move it. Calling that moment
    // T, the first life is due at T + 30 minutes.
    const int64_t firstLifeAt = lives().timeToAddLife();
    EXPECT_EQ(firstLifeAt, TimeUtilsMS::Now() + 30 * kMinute);

    run("skip 10m\n use-lives 4");
    // All five lives are used by now, so a further use is refused. Returning one leaves a single
    // life, and the timer still stands at T + 30.
    EXPECT_FALSE(lives().useLife());
    lives().returnLife();
    EXPECT_EQ(lives().timeToAddLife(), firstLifeAt);

    // This reaches T + 95. Lives fell due at T + 30, 60 and 90, so 1 + 3 makes 4, and the next
    // comes at T + 120, which is firstLifeAt + 90.
    run("skip 85m");
    EXPECT_EQ(lives().lifeQuantity(), 4);
    EXPECT_EQ(lives().timeToAddLife(), firstLifeAt + 90 * kMinute);

    // The first return fills the stock and the second must not lift it above five. A full stock
    // has no timer, which is read as 0.
    lives().returnLife();
    lives().returnLife();
    EXPECT_EQ(lives().lifeQuantity(), 5);
    EXPECT_EQ(lives().timeToAddLife(), 0);
}

TEST_F(LivesTest, AClockSetBackLeavesTheNextLifeOnePeriodAwayAtMost) {
    run("profile regular\n use-lives 2\n skip 10m");
    // The due time would now lie more than a day ahead. It has to be pulled back to at most one
    // full period from the new time.
    driver.advanceClock(-TimeUtilsMS::kDay);
    run("wait 1");
    EXPECT_GT(lives().timeToNext(), 29 * kMinute);
    EXPECT_LE(lives().timeToNext(), 30 * kMinute);

    run("skip 31m");
    EXPECT_EQ(lives().lifeQuantity(), 4);
}

TEST_F(LivesTest, ADamagedTimerCountsAsOverdue) {
    // The timer holds text where a time belongs. Treating it as overdue gives the player full
    // lives and never a wait without end.
    run("store-int live_q 1\n store-text live_add soon\n profile regular");
    EXPECT_EQ(lives().lifeQuantity(), 5);
}

TEST_F(LivesTest, AWindowCostsNothingLastsADayAtMostAndEndsFull) {
    // Two grants of 20 hours would add up to 40, but the window is capped at a day. The two skips
    // below come to 24 hours and 1 minute, just past that cap.
    run("profile regular\n use-lives 5\n give unlimited-lives 20h\n give unlimited-lives 20h");
    // No lives are left at this point, so only the window can let this succeed.
    EXPECT_TRUE(lives().useLife());
    lives().returnLife();
    lives().makeLivesFullIfCan();
    EXPECT_TRUE(lives().isUnlimitedLives());

    run("quit\n skip 23h\n expect-lives -20\n quit\n skip 61m\n wait-loaded");
    EXPECT_EQ(lives().lifeQuantity(), 5);
}

TEST_F(LivesTest, AsksForRemindersAndWithdrawsThem) {
    run("profile regular");
    std::vector<std::pair<Push, int64_t>> planned;
    std::vector<Push> cancelled;
    // Delays are cut to whole minutes, so the seconds spent waiting in the script round down.
    lives().signalOnPlanPush.add(&driver,
                                 [&](Push push, int64_t delay) { planned.emplace_back(push, delay / kMinute); });
    lives().signalOnCancelPush.add(&driver, [&](Push push) { cancelled.push_back(push); });

    run("use-lives 4\n wait 2\n use-lives 1\n wait 2");
    EXPECT_TRUE(cancelled.empty());
    run("give unlimited-lives 90m\n give coins 1\n skip 31m\n wait 2");

    // There is one FullLives entry although lives were used in two steps. Five missing lives take
    // 150 minutes, so its 154 belongs to the step that used the last one.
    EXPECT_THAT(planned, ElementsAre(Pair(Push::FullLives, 154), Pair(Push::UnlimitedLives, 30)));
    EXPECT_THAT(cancelled, ElementsAre(Push::FullLives, Push::UnlimitedLives));
}

TEST_F(LivesTest, StartingALevelTakesALifeOrSellsARefill) {
    run("profile regular\n use-lives 4\n give coins 5000");
    const int coins = player().coins;
    route().startUseLifeRoute(collect());
    EXPECT_THAT(answers, ElementsAre(true));

    const int price = lives().refillLivesProduct().coinsPrice;
    // No life is left, so this call opens the refill offer and gives no answer yet. The next call
    // finds the route running and is answered false at once.
    route().startUseLifeRoute(collect());
    route().startUseLifeRoute(collect());
    EXPECT_THAT(answers, ElementsAre(true, false));

    run("tap refillButton");
    EXPECT_THAT(answers, ElementsAre(true, false, true));
    // The refill brings five lives and the waiting start takes one of them.
    EXPECT_EQ(lives().lifeQuantity(), 4);
    EXPECT_GT(price, 0);
    EXPECT_EQ(player().coins, coins - price);
}

TEST_F(LivesTest, ARefillThatIsNoLongerNeededIsNotCharged) {
    run("profile regular");
    // Either event makes the refill pointless while the coin shop is open: three hours bring back
    // all five lives, which need 150 minutes, and a window makes lives free. The route must look
    // again once the shop closes.
    for (const char* meanwhile : {"skip 3h", "give unlimited-lives 1h"}) {
        SCOPED_TRACE(meanwhile);
        // The balance is written directly, so the notification is needed for listeners to learn of
        // it.
        player().coins = 0;
        Api::Instance().notifyPlayerUpdated();
        run("use-lives 5");
        answers.clear();
        route().startUseLifeRoute(collect());
        run("tap refillButton\n expect-screen CoinsPacksPopUp\n give coins 5000");
        run(meanwhile);
        run("tap CoinsPacksPopUp/closeButton\n wait 1");
        EXPECT_THAT(answers, ElementsAre(true));
        EXPECT_EQ(player().coins, 5000);
    }
}

TEST_F(LivesTest, ARefillsChargeNeverReachesTheDiskWithoutItsLives) {
    run("profile regular\n give coins 5000\n use-lives 5");
    route().startShowLifePopUpRoute();
    // Empty until the signal fires, so the final comparison with false also fails if the coins
    // were never reported.
    std::optional<bool> isChargeStoredAlone;
    Object listener;
    // Flushes at the very moment the charge is announced. If lives are not full by then, a kill at
    // that point would keep the charge and lose the refill.
    CoinsManager::Instance().signalOnCoinsUpdated.add(
        &listener, [&] { isChargeStoredAlone = KeyValue::flush() && !lives().isFullLife(); });
    run("tap refillButton\n expect-lives 5");
    EXPECT_EQ(isChargeStoredAlone, false);
}

TEST_F(LivesTest, ADroppedPopUpEndsTheRoute) {
    run("profile regular\n use-lives 5");
    // With this pop-up already on the scene, the route's own is dropped. The route must still
    // answer and stop, since a running route turns down later starts.
    InWorkPopUp::create(scene());
    route().startUseLifeRoute(collect());
    EXPECT_THAT(answers, ElementsAre(false));
    EXPECT_FALSE(route().isRunning());
}

} // namespace
} // namespace zovav
