/*
 * Checks the series of rewarded videos from the prize draw up to the pop-up. The draw is tested as
 * a pure function of seed and step, the payout through the manager and its action, and the opening
 * rules by placing start and last-shown times on both sides of their limits. The last test plays
 * one step through the screen. Most cases write player().multipleRewarded directly, since its
 * count and start time decide which step is due and whether the series is waiting.
 */
#include "economy/wallet/WalletFixture.h"
#include "economy/wallet/billboard/MultipleRewardedVideoManager.h"
#include "economy/wallet/billboard/MultipleRewardedVideoRoute.h"
#include "framework/text/NumbersFormat.h"
#include "framework/util/TimeUtilsMS.h"
#include "shell/routes/Route.h"

#include <set>

namespace zovav {
namespace {

using Manager = MultipleRewardedVideoManager;
using PrizeType = Manager::PrizeType;

class BillboardTest : public WalletFixture {};

TEST_F(BillboardTest, EachStepDrawsItsNumberOfPrizesWithOneCoinsPrizeAtMostAndTheSameForTheSameSeed) {
    run("profile regular");
    Manager& manager = Manager::Instance();
    std::set<int> coinsSeen;
    for (int seed = 1; seed < 400; ++seed) {
        manager.setSeed(seed);
        for (int step = 0; step < Manager::MaxVideoCount; ++step) {
            const Manager::PrizeList prizes = manager.getRewardListByIndex(step);
            // The first step gives one prize, the middle three give two and the fifth gives three.
            // The ASSERT stops at the first wrong size and prints the seed and step that reproduce
            // it.
            ASSERT_EQ(static_cast<int>(prizes.size()), step == 0 ? 1 : step == 4 ? 3 : 2) << seed << " " << step;
            EXPECT_LE(std::ranges::count(prizes, PrizeType::Coins, &Manager::PrizeItem::type), 1);
            EXPECT_LE(std::ranges::count(prizes, PrizeType::UnlimitedLives, &Manager::PrizeItem::type), 1);
            // Asking again must not move the draw on, since the list shown and the list paid come
            // from separate calls.
            EXPECT_EQ(prizes, manager.getRewardListByIndex(step));
            for (const auto& prize : prizes) {
                if (prize.type == PrizeType::Coins) {
                    coinsSeen.insert(prize.quantity);
                }
            }
        }
    }
    // Compares the whole set, so a missing amount fails as well as an unexpected one. The 399
    // seeds are there to let every amount turn up.
    EXPECT_EQ(coinsSeen, (std::set<int>{50, 100, 150, 200, 500}));
}

TEST_F(BillboardTest, TheFifthVideoPaysWhatWasShownForItAndASeriesOfFiveOrMorePaysNoMore) {
    run("profile regular");
    Manager& manager = Manager::Instance();
    // Four videos are already counted, so the next reward is the one at index 4.
    player().multipleRewarded = {.count = 4, .startTime = TimeUtilsMS::Now()};
    const BonusGift shown = manager.getRewardGiftByIndex(4);
    const int coins = player().coins;
    EXPECT_EQ(Manager::getRewardGiftByPrizeList(manager.giveReward()).toJSON().ToString(), shown.toJSON().ToString());
    EXPECT_EQ(player().coins, coins + shown.coins);
    EXPECT_EQ(player().multipleRewarded.lastFinish, TimeUtilsMS::Now());

    // A record that counts past five still ends its series, and a late action of it pays nothing.
    for (const int count : {5, 7}) {
        Player record;
        record.multipleRewarded = {.count = count, .startTime = TimeUtilsMS::Now()};
        // The action is applied by hand to a fresh record whose count has already reached five or
        // more. The record it leaves is then copied to the player, to check that the manager sees
        // the series as ended.
        MultipleRewardedVideoAction(shown).updatePlayer(record);
        EXPECT_EQ(record.coins, 0) << count;
        player().multipleRewarded = record.multipleRewarded;
        EXPECT_TRUE(Manager::isWaiting()) << count;
        EXPECT_EQ(Manager::getPopUpMode(), Manager::PopUpMode::Waiting) << count;
    }
}

TEST_F(BillboardTest, OpeningAfterTheWindowStartsANewSeriesWhateverItsCount) {
    run("profile regular");
    // The start lies exactly RESET_AFTER_MS back, so the limit itself already counts as past the
    // window.
    player().multipleRewarded = {.count = 2, .startTime = TimeUtilsMS::Now() - Manager::RESET_AFTER_MS};
    Manager::Instance().onBeforePopUp();
    EXPECT_EQ(player().multipleRewarded.count, 0);
    EXPECT_EQ(player().multipleRewarded.startTime, TimeUtilsMS::Now());
    // The seed is the current time in whole hours, so it follows from the clock alone.
    EXPECT_EQ(Manager::Instance().getSeed(), static_cast<int>(TimeUtilsMS::Now() / TimeUtilsMS::kHour));
    Manager::Instance().onBeforePopUp();
    EXPECT_EQ(player().multipleRewarded.startTime, TimeUtilsMS::Now());
}

TEST_F(BillboardTest, OpensByItselfEveryOtherDayButNeverAfterTheWheel) {
    run("profile consenting\n server\n adverts\n restart\n wait-loaded\n pass-levels 10");
    player().multipleRewarded = {.count = 1, .startTime = TimeUtilsMS::Now()};
    MultipleRewardedVideoRoute& route = MultipleRewardedVideoRoute::Instance();
    const int64_t now = TimeUtilsMS::Now();
    // The first two rows sit on the limit: exactly SHOW_EVERY_MS since the last showing opens it,
    // one millisecond less does not. The third is long overdue, so only the wheel can be what
    // holds it back.
    for (const auto& [lastShown, afterWheel, shown] :
         {std::tuple{now - MultipleRewardedVideoRoute::SHOW_EVERY_MS, false, true},
          {now - MultipleRewardedVideoRoute::SHOW_EVERY_MS + 1, false, false},
          {int64_t{0}, true, false}}) {
        route.lastShownTime.setValue(lastShown);
        MiniRouteParams args;
        args.dailyBonusWasJustShown = afterWheel;
        EXPECT_EQ(MultipleRewardedVideoRoute::shouldBeAutoShown(args), shown) << lastShown << " " << afterWheel;
    }
}

TEST_F(BillboardTest, TheCoinCounterFollowsTheBalanceOnceThePrizesAreCollected) {
    run("profile regular\n server\n adverts\n restart\n dismiss-until ChooseLevelScene\n pass-levels 10");
    Manager& manager = Manager::Instance();
    // A seed whose first step pays coins.
    for (int seed = 1; manager.getRewardListByIndex(0).front().type != PrizeType::Coins; ++seed) {
        // The loop condition looks at the prize before each new seed is set, so the loop ends with
        // the manager still holding the seed that pays coins.
        manager.setSeed(seed);
        player().multipleRewarded = {.count = 0, .startTime = TimeUtilsMS::Now()};
    }
    int ended = 0;
    MultipleRewardedVideoRoute::startRoute(&scene(), [&ended] { ++ended; });
    run("tap watchButton\n watch-video\n tap rewardsButton\n expect-no MultipleRewardedVideoPopUp/rewardsButton");
    // The 7 coins are not part of any prize. The label can match the balance only if the counter
    // goes back to following it after the prizes have been collected.
    run("tap MultipleRewardedVideoPopUp/closeButton\n expect-no MultipleRewardedVideoPopUp\n wait 3\n give coins 7");
    run(fmt::format("expect-label coinsButton \"{}\"", NumbersFormat::formatLongNumber(player().coins)));
    EXPECT_EQ(ended, 1);
}

} // namespace
} // namespace zovav
