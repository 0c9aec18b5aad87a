/*
 * Checks the daily gift at three levels. The reward action is applied to bare Player records, the
 * manager and the week's pop-up run on the wallet fixture, and a claim is carried through a kill
 * and restart against the sandbox server. What ties them together is decorDailyBonus.isTime, which
 * a successful claim clears so that the same gift can't be paid again. The last test covers the
 * information pop-up opened from the building.
 */
#include "autoplay/Screen.h"
#include "backend/BackendFixture.h"
#include "economy/wallet/Wallet.h"
#include "economy/wallet/WalletFixture.h"
#include "economy/wallet/decor/DecorDailyBonusManager.h"
#include "economy/wallet/decor/DecorDailyBonusPopUp.h"
#include "economy/wallet/decor/DecorDailyBonusRoute.h"
#include "framework/util/TimeUtilsMS.h"
#include "sandbox/server/ServerStore.h"
#include "stage/Stage.h"

namespace zovav {
namespace {

using testing::ElementsAre;

class DecorDailyBonusTest : public WalletFixture {};

TEST_F(DecorDailyBonusTest, TheDaysGiftIsPaidOnlyWhileItIsDueAndOnlyOnce) {
    struct Case {
        bool isTime;
        int recordDay;
        int coins;
        bool stillDue;
    };
    // A claim for another day than the record's leaves that day's gift due.
    for (const Case& due : {Case{true, 7, 150, false}, Case{false, 7, 0, false}, Case{true, 8, 0, true}}) {
        Player player;
        player.decorDailyBonus = {.isTime = due.isTime, .bonusId = 2, .supposedDayId = due.recordDay};
        const DecorDailyBonusRewardAction action(DecorDailyBonusManager::Instance().gifts().at(2), 7, 2);
        action.updatePlayer(player);
        action.updatePlayer(player);
        EXPECT_EQ(player.coins, due.coins) << due.isTime << " " << due.recordDay;
        EXPECT_EQ(player.decorDailyBonus.isTime, due.stillDue);
    }

    // Lives count from the claim, however late the action is applied.
    Player player;
    player.decorDailyBonus = {.isTime = true, .bonusId = 4, .supposedDayId = 3};
    DecorDailyBonusRewardAction lives(DecorDailyBonusManager::Instance().gifts().at(4), 3, 4);
    // With a claim at hour 5 and a gift of one hour, the window must end at hour 6. Counting from
    // the time of applying would give another end.
    lives.actionTime = 5 * TimeUtilsMS::kHour;
    lives.updatePlayer(player);
    EXPECT_EQ(player.unlimitedLifesStartTime + player.unlimitedLifesDuration, 6 * TimeUtilsMS::kHour);
}

TEST_F(DecorDailyBonusTest, NothingIsPaidForAGiftThatIsNotDueOrNotInTheTable) {
    run("profile regular");
    // isTime alone is not enough: without the purchase the gift does not count as due.
    player().isDecorDailyBonusBought = false;
    player().decorDailyBonus = {.isTime = true, .bonusId = 0, .supposedDayId = 1};
    EXPECT_FALSE(DecorDailyBonusManager::isDecorDailyBonusTime());
    const int coins = player().coins;
    // These are the indices just outside the seven gifts, 0 to 6. A refused claim must also leave
    // isTime set, or the day's gift would be lost.
    for (const int outside : {-1, 7}) {
        EXPECT_FALSE(DecorDailyBonusManager::Instance().scoreUpDecorDailyBonus(outside));
    }
    EXPECT_EQ(player().coins, coins);
    EXPECT_TRUE(player().decorDailyBonus.isTime);
}

TEST_F(DecorDailyBonusTest, TheWeekShowsPastDaysTickedAndTodaysGiftClaimedOnce) {
    run("profile regular");
    int claims = 0;
    // Opens the week with the given day highlighted and returns the active state of each day's
    // layout, in tree order. Claims from every pop-up opened this way add to the same counter.
    const auto open = [&](int today) {
        DecorDailyBonusPopUp::createPopUp(
            scene(), {.gifts = DecorDailyBonusManager::Instance().gifts(), .highlightedItemIndex = today})
            .then(
                [&claims](DecorDailyBonusPopUp& popUp) { popUp.signalOnClaim.add(nullptr, [&claims] { ++claims; }); });
        run("expect-screen DecorDailyBonusPopUp\n wait 1");
        std::vector<std::string> modes;
        for (const BonusPopUpItem* day : Stage::Instance().root().findAll<BonusPopUpItem>()) {
            modes.push_back(day->node().findFirst<StateLayout>()->activeState());
        }
        return modes;
    };
    EXPECT_THAT(open(0), ElementsAre("Highlighted", "Unknown", "Unknown", "Unknown", "Unknown", "Unknown", "Unknown"));
    run("tap DecorDailyBonusPopUp/closeButton\n expect-no DecorDailyBonusPopUp");
    EXPECT_THAT(open(6), ElementsAre("Marked", "Marked", "Marked", "Marked", "Marked", "Marked", "Highlighted"));
    // The collider is clicked directly, so both clicks land with no frame between them and the
    // second meets the button before the pop-up has had time to react.
    Collider& take = *Screen::find("day7/button").at(0)->component<Collider>();
    take.click();
    take.click();
    run("wait 3");
    EXPECT_EQ(claims, 1);
}

class DecorDailyBonusSyncTest : public BackendFixture {
protected:
    // Registered in the constructor, which the test framework runs before SetUp.
    DecorDailyBonusSyncTest() { addWalletActionKinds(kinds); }
};

TEST_F(DecorDailyBonusSyncTest, AGiftClaimedJustBeforeAKillIsPaidOnceWhetherOrNotTheServerTookIt) {
    // In the first pass the request stalls before the server handles it, in the second after. The
    // client can't tell the two apart, and the outcome must be the same.
    for (const bool applied : {false, true}) {
        SCOPED_TRACE(applied);
        startOnline();
        server().withStore([](ServerStore& store) {
            for (const std::string& id : store.playerIds()) {
                Player record = store.player(id).value();
                // Changed in the server's own record, because the client takes its state from
                // there at the next sync.
                record.isDecorDailyBonusBought = true;
                store.putPlayer(record);
            }
        });
        // The next record makes a new day's gift due.
        advanceClock(TimeUtilsMS::kDay);
        ASSERT_TRUE(sync());
        ASSERT_TRUE(DecorDailyBonusManager::isDecorDailyBonusTime());
        ASSERT_TRUE(
            DecorDailyBonusManager::Instance().scoreUpDecorDailyBonus(DecorDailyBonusManager::getDecorDailyBonusId()));
        // A copy taken after the local payout, so it holds the balance that every later state has
        // to match.
        const Player paid = player();
        server().failNext("/play/update_me/", {.kind = Fault::Kind::Stall, .afterHandling = applied});
        queue().flush();
        // Waits until the request hangs at the server, so that the kill falls between sending and
        // answer.
        ASSERT_TRUE(runUntil([this] { return server().stalledCount() == 1; }));

        const auto expectPaidOnce = [&paid](const Player& record, const char* where) {
            EXPECT_EQ(record.coins, paid.coins) << where;
            EXPECT_EQ(record.boosters, paid.boosters) << where;
        };

        // Killed: the next start must not find the gift due again, which the hub's launch would pay once more.
        startOffline();
        // Resumed only after the restart, so the stalled answer can't reach the session that was
        // killed.
        server().resume();
        EXPECT_FALSE(player().decorDailyBonus.isTime);
        expectPaidOnce(player(), "offline");
        // Going online brings the client's state and the server's together. If the server had
        // already applied the claim, it must not count again; if not, it must still arrive.
        startOnline();
        expectPaidOnce(player(), "online");
        expectPaidOnce(server().player(player().playerId), "on the server");
    }
}

TEST_F(DecorDailyBonusTest, TheStatueTellsWhatItGivesOnTheHubOnly) {
    run("profile regular");
    Signal<> click;
    DecorDailyBonusInfoRoute::connectBuilding(click);
    GameScene* hub = &scene();
    // The lambda reads hub by reference, so setting hub to null further down changes what the
    // route sees without connecting again.
    DecorDailyBonusInfoRoute::Instance().activeHub = [&hub] { return hub; };
    click.raise();
    run("expect-screen DecorDailyBonusInfoPopUp\n expect-text \"Stone Cat!\"\n tap DecorDailyBonusInfoPopUp/okButton");
    run("expect-no DecorDailyBonusInfoPopUp");

    int continued = 0;
    // Without a scene there is nothing to show, but the continuation must still run once, or
    // whatever waits on this route would stop there.
    DecorDailyBonusInfoRoute::miniRoute(nullptr, [&continued] { ++continued; });
    EXPECT_EQ(continued, 1);
    hub = nullptr;
    click.raise();
    run("wait 1\n expect-no DecorDailyBonusInfoPopUp");
}

} // namespace
} // namespace zovav
