/*
 * Checks the rules of the grow-up event on its manager, without screens: when it may start, which
 * gift is due after how many wins, and that a gift is paid once even over restarts and lost
 * batches. A test usually starts the game, writes a record into the server's store with setRecord,
 * and starts the game again so that the client loads it. Wins are counted from the level stored at
 * the event's start, and the stored gift level tells which gifts have been paid. Time moves by
 * advanceClock, so limits can be met to the millisecond.
 */
#include "events/growup/GrowUpEventManager.h"

#include "backend/BackendFixture.h"
#include "backend/facades/ApiLevel.h"
#include "backend/progress/PlayerProgress.h"
#include "events/growup/GrowUpEventActions.h"
#include "events/growup/GrowUpLevelFeature.h"
#include "framework/util/TimeUtilsMS.h"
#include "level/features/MainLevelInfoExtra.h"

#include <limits>

namespace zovav {
namespace {

class GrowUpTest : public BackendFixture {
protected:
    // The event's action kinds are added to the fixture's list before any game starts, so that its
    // queued actions are known from the first start on.
    GrowUpTest() { addGrowUpEventActionKinds(kinds); }

    static GrowUpEventManager& event() { return GrowUpEventManager::Instance(); }

    // Stands for a restart of the game. An offline start goes on from what the device kept, an
    // online one meets the server's record; init comes last, once the chosen start has been made.
    void startGame(bool online = true) {
        GrowUpEventManager::relogin();
        if (online) {
            startOnline();
        } else {
            startOffline();
        }
        event().init();
    }

    /// A player who has passed `count` levels, with the grow-up fields as given.
    void setRecord(int passed, int64_t start = 0, int eventLevel = 0, int giftLevel = 0) {
        // Changes only players that the store already holds, which is why tests start the game
        // once before calling this. The running client does not see the change until the next
        // startGame.
        server().withStore([=](ServerStore& store) {
            for (const std::string& id : store.playerIds()) {
                Player record = store.player(id).value();
                // A score of 100 for each passed level: the length of the list is the number of
                // levels passed, so 40 entries make 41 the next level.
                record.level.assign(static_cast<size_t>(passed), 100);
                record.growUpEventStart = start;
                record.growUpEventLevel = eventLevel;
                record.growUpEventGiftLevel = giftLevel;
                // Lives and boosters are cleared so that later checks count only what the event's
                // gifts have paid.
                record.unlimitedLifesDuration = 0;
                record.boosters.clear();
                store.putPlayer(record);
            }
        });
    }

    static void winLevel() { ApiLevel::setLevelScore(playerNextLevel(), 100); }

    /// What the win scene does after a win: pays the gift that is due, if any.
    static int payDueGift() {
        // A negative number means that no gift is due; otherwise it is the index into both the
        // gift table and giftsBarLevels.
        const int number = event().getGiftNumber();
        if (number < 0) {
            return -1;
        }
        EXPECT_TRUE(event().scoreUpGrowUpEventGift(*GrowUpEventManager::getGrowUpEventGift(number),
                                                   GrowUpEventManager::giftsBarLevels[static_cast<size_t>(number)]));
        return number;
    }

    static int64_t lives() { return player().unlimitedLifesDuration; }
    static int boosterCount(Booster booster) {
        const auto kind = static_cast<size_t>(booster);
        // The record's list may be shorter than the range of booster kinds, as it is after
        // setRecord has cleared it; a kind beyond its end counts as 0.
        return kind < player().boosters.size() ? player().boosters[kind] : 0;
    }
};

TEST_F(GrowUpTest, ItStartsOnlineFromLevel35WithTwelveLevelsLeftAndSixDaysAfterTheLastEnd) {
    struct Case {
        const char* what;
        int passed;
        int64_t sinceLastEnd; ///< 0 for a player who never had the event.
        bool online;
        bool starts;
    };
    const int64_t interval = GrowUpEventManager::GROW_UP_EVENT_INTERVAL;
    // What is left is counted from the next level: with kGameLastLevelId - 13 passed, the next is
    // kGameLastLevelId - 12, which leaves 12. One more passed leaves 11, too few for the bar.
    const int lastWithTwelveLeft = kGameLastLevelId - 13;
    for (const Case& c : {Case{"next level 35", 34, 0, true, true}, Case{"next level 34", 33, 0, true, false},
                          Case{"offline", 40, 0, false, false}, Case{"twelve left", lastWithTwelveLeft, 0, true, true},
                          Case{"eleven left", lastWithTwelveLeft + 1, 0, true, false},
                          Case{"long after the end", 40, 2 * interval, true, true}}) {
        SCOPED_TRACE(c.what);
        startGame();
        // Puts the start so far back that start plus duration lies sinceLastEnd ago. A plain 0 is
        // kept for a player without an earlier event, since 0 is the record's mark for none.
        const int64_t start =
            c.sinceLastEnd ? TimeUtilsMS::Now() - c.sinceLastEnd - GrowUpEventManager::GROW_UP_EVENT_DURATION : 0;
        // Event level 20 and gift level 32 describe an earlier event whose last gift, at 12 wins,
        // has been paid.
        setRecord(c.passed, start, 20, 20 + 12);
        startGame(c.online);
        EXPECT_EQ(event().canStartGrowUpEvent(), c.starts);
    }

    // Six days after the planned end to the millisecond.
    startGame();
    setRecord(40, TimeUtilsMS::Now(), 20, 20 + 12);
    startGame();
    // Stops one millisecond short of the interval's end, so that the next step of 1 crosses it.
    // The event counts as completed here, yet the wait runs from its planned end and not from its
    // last gift.
    advanceClock(event().growUpEventEnd + interval - 1 - TimeUtilsMS::Now());
    EXPECT_FALSE(event().canStartGrowUpEvent());
    advanceClock(1);
    EXPECT_TRUE(event().canStartGrowUpEvent());

    startGame();
    setRecord(40);
    startGame();
    event().startGrowUpEvent();
    // The start stores the levels passed, 40, and not the next level, 41, so the first win already
    // counts as 1.
    EXPECT_EQ(player().growUpEventLevel, 40);
    EXPECT_EQ(player().growUpEventStart, TimeUtilsMS::Now());
    EXPECT_TRUE(event().isGrowUpEventNow());
    EXPECT_EQ(event().growUpEventEnd, TimeUtilsMS::Now() + 68 * TimeUtilsMS::kHour);
    EXPECT_FALSE(event().canStartGrowUpEvent()) << "not while one runs";
}

TEST_F(GrowUpTest, WinsTwoSixAndTwelvePayTheirGiftsOnceEachAndARestartPaysNothingMore) {
    startGame();
    setRecord(40);
    startGame();
    event().startGrowUpEvent();
    MainLevelInfoExtra level(nullptr, LevelAssistanceType::None);

    std::vector<int> paidAt;
    for (int win = 1; win <= 12; ++win) {
        // Each win is followed by its payment, as in the win scene, so no gift is left over for a
        // later win.
        winLevel();
        if (payDueGift() >= 0) {
            paidAt.push_back(win);
        }
    }
    EXPECT_EQ(paidAt, (std::vector<int>{2, 6, 12}));
    // The three gifts give 1, 2 and 3 hours, which add up in the record to 6.
    EXPECT_EQ(lives(), 6 * TimeUtilsMS::kHour);
    for (const Booster booster : kAllBoosters) {
        EXPECT_EQ(boosterCount(booster), 1);
    }
    // The paid mark is an absolute level, the event's level plus the bar level of the last gift
    // paid: 40 + 12 = 52.
    EXPECT_EQ(player().growUpEventGiftLevel, 40 + 12);
    EXPECT_FALSE(event().isGrowUpEventNow()) << "completed within its hours";
    EXPECT_EQ(GrowUpLevelFeature::createIfActive(level), nullptr);

    // The queue has to reach the server before the restart, so that the online start meets a
    // record with the gifts already paid.
    ASSERT_TRUE(sync());
    startGame();
    winLevel();
    EXPECT_EQ(event().getGiftNumber(), -1);
    EXPECT_EQ(lives(), 6 * TimeUtilsMS::kHour);
    EXPECT_EQ(player().growUpEventGiftLevel, 40 + 12);
    EXPECT_FALSE(event().canStartGrowUpEvent()) << "68 hours and six days after its start";
}

TEST_F(GrowUpTest, AnEventWhoseBatchesDieOnTheirWayStaysStartedAndPaysEachGiftOnce) {
    startGame();
    setRecord(40);
    startGame();
    event().startGrowUpEvent();
    // Takes the queued start out before it is sent, so the server never learns of the event and
    // only the device knows it.
    queue().takePendingActions();
    startGame(false);
    EXPECT_TRUE(event().isGrowUpEventNow()) << "the start outlives its batch";
    // Now an online start meets a server record without the event. That gift 0 is still due after
    // two wins shows that the device's start was kept.
    startGame();
    winLevel();
    winLevel();
    ASSERT_TRUE(sync());
    ASSERT_EQ(payDueGift(), 0);
    // Kept to compare after both restarts: the offline one must neither lose nor repeat the
    // payment, and the online one must not undo it.
    const int64_t paid = lives();
    // The game dies with the gift on its way, which the server may have paid already.
    queue().takePendingActions();
    startGame(false);
    EXPECT_EQ(event().getGiftNumber(), -1);
    EXPECT_EQ(lives(), paid);
    startGame();
    EXPECT_EQ(lives(), paid);
}

TEST_F(GrowUpTest, AMissedGiftIsPaidAtTheNextWinOneAtATimeAndLostWithTheEvent) {
    startGame();
    setRecord(40);
    startGame();
    event().startGrowUpEvent();
    // Seven wins pass the marks at 2 and 6 without a payment in between, so two gifts are waiting
    // and are handed out by rising number.
    for (int win = 1; win <= 7; ++win) {
        winLevel();
    }
    EXPECT_EQ(event().getGiftNumber(), 0) << "the earliest first";
    EXPECT_EQ(payDueGift(), 0);
    EXPECT_EQ(event().getGiftNumber(), 1);
    EXPECT_EQ(payDueGift(), 1);
    EXPECT_EQ(event().getGiftNumber(), -1);

    // A gift that the win scene chose is checked again when it pays: paid since, it pays nothing.
    const BonusGift second = *GrowUpEventManager::getGrowUpEventGift(1);
    // Refused because the payment at bar level 6 is already on record. The hours stay at 1 + 2 =
    // 3.
    EXPECT_FALSE(event().scoreUpGrowUpEventGift(second, 6));
    EXPECT_EQ(lives(), 3 * TimeUtilsMS::kHour);

    for (int win = 8; win <= 12; ++win) {
        winLevel();
    }
    ASSERT_EQ(event().getGiftNumber(), 2);
    // The third gift is due but unpaid when the event's whole duration passes; the level feature
    // is no longer created, so nothing leads to its payment.
    advanceClock(GrowUpEventManager::GROW_UP_EVENT_DURATION);
    MainLevelInfoExtra level(nullptr, LevelAssistanceType::None);
    EXPECT_FALSE(event().isGrowUpEventNow());
    EXPECT_EQ(GrowUpLevelFeature::createIfActive(level), nullptr) << "no win scene offers it any more";
}

TEST_F(GrowUpTest, ARecordWithoutAnEventLeavesNoneRunningAndNoGiftDue) {
    startGame();
    setRecord(40);
    startGame();
    event().startGrowUpEvent();
    winLevel();
    winLevel();
    ASSERT_EQ(event().getGiftNumber(), 0);

    // As after a reset of the progress: the old event's wins must not pay its gifts against the new record.
    event().onPlayerUpdated(Player());
    EXPECT_FALSE(event().isGrowUpEventNow());
    EXPECT_EQ(event().getGiftNumber(), -1);
    EXPECT_FALSE(event().scoreUpGrowUpEventGift(*GrowUpEventManager::getGrowUpEventGift(0), 2));
}

TEST_F(GrowUpTest, AWildRecordFromTheServerRunsNoEventAndOverflowsNothing) {
    startGame();
    // Both ends of int are tried because the sums go both ways: adding 12 to the largest value
    // would overflow, and so would subtracting the smallest one from the levels passed.
    for (const int level : {std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}) {
        Player record;
        record.growUpEventStart = std::numeric_limits<int64_t>::max();
        record.growUpEventLevel = level;
        record.growUpEventGiftLevel = level;
        event().onPlayerUpdated(record);
        EXPECT_EQ(event().getGiftNumber(), -1) << level;
        const GrowUpEventGiftAction gift({}, GrowUpEventManager::kLastGiftLevel);
        gift.updatePlayer(record);
        // The bound allows an event level of no more than 1 << 24, or 16777216, before the gift's
        // bar level is added, which keeps the sum far from int's limit.
        EXPECT_LE(record.growUpEventGiftLevel, (1 << 24) + GrowUpEventManager::kLastGiftLevel) << level;
    }
}

TEST_F(GrowUpTest, TheGiftTableHasThreeGiftsAndNothingBeyond) {
    EXPECT_EQ(GrowUpEventManager::getGrowUpEventGift(0)->unlimitedLivesTime, TimeUtilsMS::kHour);
    EXPECT_TRUE(GrowUpEventManager::getGrowUpEventGift(1)->boosters.empty());
    const BonusGift last = *GrowUpEventManager::getGrowUpEventGift(2);
    EXPECT_EQ(last.unlimitedLivesTime, 3 * TimeUtilsMS::kHour);
    std::vector<Booster> order;
    for (const auto& [booster, count] : last.boosters) {
        order.push_back(booster);
    }
    // Compares the order of iteration as well as the kinds, so reordering the last gift's boosters
    // fails here too.
    EXPECT_EQ(order, (std::vector{Booster::Bomb, Booster::Stripes, Booster::Start_Moves5, Booster::Start_BombStripe,
                                  Booster::Start_Super}));
    // An index outside 0 to 2 gives an empty result. The other tests dereference the result
    // unchecked because they pass only indexes within the table.
    EXPECT_FALSE(GrowUpEventManager::getGrowUpEventGift(-1));
    EXPECT_FALSE(GrowUpEventManager::getGrowUpEventGift(3));
}

TEST_F(GrowUpTest, OfflineARunningEventGoesOnAndNoneStarts) {
    startGame();
    setRecord(40);
    startGame();
    event().startGrowUpEvent();
    winLevel();
    winLevel();
    ASSERT_TRUE(sync());
    startGame(false);
    EXPECT_TRUE(event().isGrowUpEventNow());
    // Both wins were made online, but the gift is paid offline, straight into the device's record.
    EXPECT_EQ(payDueGift(), 0);
    EXPECT_EQ(lives(), TimeUtilsMS::kHour);
    // Two rules forbid a start here, either of which is enough: an event is running, and the game
    // is offline.
    EXPECT_FALSE(event().canStartGrowUpEvent());
}

} // namespace
} // namespace zovav
