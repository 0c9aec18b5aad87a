/*
 * Tests the campaign manager's rules without screens: when it starts, what wins pay, how lives are
 * lost and refilled, and what happens at its end. A test writes passed levels and a schedule entry
 * into the test server's store, starts the game so that it loads them, and then calls the manager.
 * Wins, losses and payments show in the player's record at once and also travel to the server as
 * queued actions. Time moves by the fixture's clock, so limits can be tested to the millisecond.
 */
#include "events/campaign/BonusCollectionManager.h"

#include "backend/BackendFixture.h"
#include "events/backend/BackendEventsManager.h"
#include "events/campaign/BonusCollectionActions.h"
#include "events/holiday/HolidayEventManager.h"
#include "framework/storage/KeyValue.h"
#include "framework/util/TimeUtilsMS.h"
#include "sandbox/server/EventSchedule.h"

#include <fmt/core.h>

namespace zovav {
namespace {

// Refilling costs 900 coins or 1'800'000 ms, which is 30 minutes. Eight levels make three prizes
// due, but only two are listed, so the third has nothing to pay.
constexpr const char* kTwoPrizes = R"({"refillPrice":900,"refillDuration":1800000,"levels":[12,25,38,47,59,66,78,91],)"
                                   R"("prizes":[{"coins":300},{"coins":500,"boosters":[{"id":1,"q":2}]}]})";

class CampaignTest : public BackendFixture {
protected:
    CampaignTest() { addCampaignActionKinds(kinds); }

    void restart() override {
        BackendFixture::restart();
        BackendEventsManager::followBackend();
    }

    static BonusCollectionManager& campaign() { return BonusCollectionManager::Instance(); }

    // init reads the schedule that the online start has loaded, so the order cannot be turned
    // round.
    void startCampaignGame() {
        startOnline();
        campaign().init();
    }

    void givePassedLevels(int count) {
        // `count` results make level `count` + 1 the next one. The campaign's own record is left
        // as it is.
        server().withStore([count](ServerStore& store) {
            for (const std::string& id : store.playerIds()) {
                Player record = store.player(id).value();
                record.level.assign(static_cast<size_t>(count), 100);
                store.putPlayer(record);
            }
        });
    }

    /// A new run of the campaign that started a minute ago.
    void schedule(int64_t duration, const std::string& data = kTwoPrizes) {
        // One minute of `duration` is already used up, so the time left is a minute less than what
        // is passed in.
        server().withStore([&](ServerStore& store) {
            scheduleEvent(store, BackendEventsTypes::BonusCollection, TimeUtilsMS::Now() - TimeUtilsMS::kMinute,
                          duration, JSONObject(data));
        });
    }

    /// A player at the twentieth level in a running campaign.
    void startRunningCampaign() {
        // The first start comes before the edits because givePassedLevels changes only players the
        // store already has. The second start, in startCampaignGame, loads the edited record and
        // schedule.
        startOnline();
        givePassedLevels(19);
        schedule(TimeUtilsMS::kDay);
        startCampaignGame();
        ASSERT_TRUE(campaign().canStartEvent());
        campaign().startEvent();
        ASSERT_TRUE(campaign().isEventActive());
    }

    // Plays whatever level is next, so repeated calls walk along the trail.
    void win(int score) { campaign().markLevelAsPassed(campaign().getNextLevelId(), score); }

    // Goes past the manager straight to the queue, so that the level can be one already passed. It
    // needs a loaded campaign, as data() is dereferenced.
    void queueWin(int level, int score) {
        queue().addAction(BonusCollectionLevelWin(campaign().data()->id, level, score));
    }
};

TEST_F(CampaignTest, StartsFromTheTwentiethLevelWithFourHoursLeftOncePerEntry) {
    struct Case {
        const char* what;
        int passed;
        int64_t duration; ///< From a minute ago.
        std::string data;
        bool starts;
    };
    // The extra minute is taken off again below: exactly the minimum of four hours left still
    // allows a start, one millisecond less does not.
    const int64_t fourHours = BonusCollectionManager::BONUS_COLLECTION_MIN_DURATION + TimeUtilsMS::kMinute;
    // A single level outside the catalogue bars the whole campaign, even beside a valid one, while
    // a schedule without a level list may start.
    for (const Case& c : {
             Case{"next level 19", 18, TimeUtilsMS::kDay, kTwoPrizes, false},
             Case{"next level 20", 19, TimeUtilsMS::kDay, kTwoPrizes, true},
             Case{"a level beyond the catalogue", 19, TimeUtilsMS::kDay, R"({"levels":[12,1600]})", false},
             Case{"no levels at all", 19, TimeUtilsMS::kDay, R"({"refillPrice":5})", true},
         }) {
        SCOPED_TRACE(c.what);
        startOnline();
        givePassedLevels(c.passed);
        schedule(c.duration, c.data);
        startCampaignGame();
        EXPECT_EQ(campaign().canStartEvent(), c.starts);
    }

    // The time left is measured on the device's clock, which a start moves on.
    for (const auto& [left, starts] :
         {std::pair{fourHours - TimeUtilsMS::kMinute, true}, std::pair{fourHours - TimeUtilsMS::kMinute - 1, false}}) {
        SCOPED_TRACE(left);
        // Copies the entry of the last case, which was allowed to start, and changes only its
        // window, so the time left alone decides. Begun an hour ago and lasting an hour plus
        // `left`, it has exactly `left` to go.
        auto entry = std::make_shared<BackendEventData>(*campaign().data());
        entry->startDate = TimeUtilsMS::Now() - TimeUtilsMS::kHour;
        entry->duration = TimeUtilsMS::kHour + left;
        BackendEventsManager::Instance().updateActiveEvents({entry}, 0, 0);
        campaign().updateEventInfo();
        EXPECT_EQ(campaign().canStartEvent(), starts);
    }

    // Once started, the same entry does not start again; the next one starts afresh.
    startRunningCampaign();
    // The win marks this run: after the restart one level shows that the record went on, while a
    // fresh start would show none.
    win(100);
    startCampaignGame();
    EXPECT_FALSE(campaign().canStartEvent());
    EXPECT_EQ(campaign().getBonusCollection().levels, 1);
    schedule(TimeUtilsMS::kDay);
    startCampaignGame();
    ASSERT_TRUE(campaign().canStartEvent());
    // Not while a holiday runs.
    HolidayEventManager::Instance().overrideSwitchForTesting(true);
    EXPECT_FALSE(campaign().canStartEvent());
    // The holiday manager is a singleton, so the override must be lifted before the campaign is
    // started.
    HolidayEventManager::Instance().overrideSwitchForTesting(std::nullopt);
    campaign().startEvent();
    const PlayerBonusCollection& record = campaign().getBonusCollection();
    EXPECT_EQ(record.eventId, campaign().data()->id);
    EXPECT_EQ(record.levels, 0);
    EXPECT_EQ(record.lives, 3);
    EXPECT_TRUE(campaign().shouldShowTutorial());
}

TEST_F(CampaignTest, WinsPayTheirScoreAndEachPrizeIsDueOnlyAtItsLevel) {
    startRunningCampaign();
    const int coins = player().coins;
    // The first three wins pay 120 + 80 + 100 = 300 coins, and the first prize falls due only with
    // the third.
    win(120);
    win(80);
    EXPECT_EQ(campaign().getNextAvailableGiftId(), 0);
    win(100);
    EXPECT_EQ(player().coins, coins + 300);
    EXPECT_EQ(campaign().getNextAvailableGiftId(), 1);

    // A win of a level already passed pays nothing.
    queueWin(2, 1000);
    EXPECT_EQ(player().coins, coins + 300);

    // Passed on without taking it, the first prize is gone.
    win(10);
    EXPECT_EQ(campaign().getNextAvailableGiftId(), 0);
    win(10);
    win(10);
    ASSERT_EQ(campaign().getNextAvailableGiftId(), 2);
    campaign().useGift(2);
    // Six wins have paid 300 + 3 * 10 = 330, and the second prize adds 500. The first prize's 300
    // are not in the sum, since it was passed by.
    EXPECT_EQ(player().coins, coins + 330 + 500);
    EXPECT_EQ(campaign().getCurrentGiftId(), 2);
    EXPECT_EQ(campaign().getNextAvailableGiftId(), 0) << "paid once";

    // The schedule has two prizes: the third is logged and skipped.
    win(10);
    win(10);
    ASSERT_EQ(campaign().getNextAvailableGiftId(), 3);
    campaign().useGift(3);
    // The id stays at 2, so the third prize does not count as taken, and the campaign stays
    // active.
    EXPECT_EQ(campaign().getCurrentGiftId(), 2);
    EXPECT_TRUE(campaign().isEventActive()) << "until the last prize is taken";
    // One past the eight levels of the trail: there is no level left to play.
    EXPECT_EQ(campaign().getNextLevelId(), 9);

    ASSERT_TRUE(sync());
    // The last two wins of 10 bring 330 to 350, and the answer to the sync must not change the
    // sum.
    EXPECT_EQ(player().coins, coins + 350 + 500);
    EXPECT_EQ(player().bonusCollection.levels, 8);
}

TEST_F(CampaignTest, TheLastLifeLostSendsTheCampaignBackAndItsLivesReturnForFreeOrForCoins) {
    startRunningCampaign();
    win(10);
    win(10);
    win(10);
    campaign().useGift(1);
    // No scene runs here to store this, so it is set by hand, to show that only the third loss
    // clears it.
    BonusCollectionManager::saveLastPassedLevelId(3);
    campaign().markLevelAsLost();
    campaign().markLevelAsLost();
    EXPECT_EQ(campaign().getRemainingLives(), 1);
    EXPECT_EQ(BonusCollectionManager::getLastPassedLevelId(), 3);
    campaign().markLevelAsLost();
    const PlayerBonusCollection& record = campaign().getBonusCollection();
    EXPECT_EQ(record.lives, 0);
    EXPECT_EQ(record.levels, 0);
    EXPECT_EQ(record.gifts, 0) << "the gifts are reset with the levels";
    EXPECT_EQ(record.lastLose, TimeUtilsMS::Now());
    EXPECT_EQ(BonusCollectionManager::getLastPassedLevelId(), 0);

    // One second short of 30 minutes nothing comes back; at exactly 30 minutes all three lives do.
    // Once they are full, a further refill is refused.
    advanceClock(30 * TimeUtilsMS::kMinute - TimeUtilsMS::kSecond);
    EXPECT_FALSE(campaign().refillIfCan());
    advanceClock(TimeUtilsMS::kSecond);
    EXPECT_TRUE(campaign().refillIfCan());
    EXPECT_EQ(campaign().getRemainingLives(), 3);
    EXPECT_FALSE(campaign().refillIfCan());

    // For coins only while the lives are out, and only with the coins there.
    const int coins = player().coins;
    // Three lives are left, so the refill is refused whatever the coins.
    EXPECT_FALSE(campaign().refillForCoins());
    for (int i = 0; i < 3; ++i) {
        campaign().markLevelAsLost();
    }
    // The price is 900: one coin less is refused, and the exact sum is accepted and spent to zero.
    player().coins = 899;
    EXPECT_FALSE(campaign().refillForCoins());
    player().coins = 900;
    EXPECT_TRUE(campaign().refillForCoins());
    EXPECT_EQ(player().coins, 0);
    EXPECT_EQ(campaign().getRemainingLives(), 3);
    // The coins were set directly and not by an action, so the former count is put back.
    player().coins = coins;
}

TEST_F(CampaignTest, AfterTheEndNothingIsQueuedAndNoCoinsAreTaken) {
    startRunningCampaign();
    // With no lives and 5000 coins a refill would go through, so the refusal below can only come
    // from the campaign's end.
    for (int i = 0; i < 3; ++i) {
        campaign().markLevelAsLost();
    }
    player().coins = 5000;
    advanceClock(TimeUtilsMS::kDay);
    EXPECT_FALSE(campaign().isEventActive());
    // Counted after the end and not taken as zero, since the start and the losses may still be
    // waiting in the queue.
    const size_t queued = queue().getPendingActions().size();
    win(100);
    campaign().markLevelAsLost();
    EXPECT_FALSE(campaign().refillForCoins()) << "the coin shop may have returned after the end";
    EXPECT_EQ(queue().getPendingActions().size(), queued);
    EXPECT_EQ(player().coins, 5000);
}

TEST_F(CampaignTest, DataThatCannotBeReadIsReportedAndStartsNothing) {
    startOnline();
    givePassedLevels(19);
    schedule(TimeUtilsMS::kDay, R"({"refillDuration":"soon","levels":[12]})");
    startCampaignGame();
    EXPECT_EQ(takeErrors("The campaign's data cannot be read"), 1);
    // The entry is still there; its unreadable refill duration only keeps the campaign from
    // starting.
    EXPECT_NE(campaign().data(), nullptr);
    EXPECT_FALSE(campaign().canStartEvent());
}

TEST_F(CampaignTest, OfflineNoCampaignRuns) {
    startOffline();
    campaign().init();
    EXPECT_EQ(campaign().data(), nullptr);
    EXPECT_FALSE(campaign().canStartEvent());
    EXPECT_FALSE(campaign().isEventActive());
    // Asking for a prize without a campaign gives no value and logs one error; the calls before it
    // log none.
    EXPECT_FALSE(campaign().getGiftInfo(1).has_value());
    EXPECT_EQ(takeErrors("Bonus data is missing"), 1);
}

} // namespace
} // namespace zovav
