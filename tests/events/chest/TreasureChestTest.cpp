/*
 * Tests the treasure chest event: when it may start, that ten wins earn one chest, and that the
 * chest is paid once even when messages are lost, late or cut off by a kill. Records are written
 * into the test server's store and loaded by a new start; wins are reported as level scores, and
 * the manager derives its count from the player's progress. The later tests hold back or discard
 * traffic between the game and the server and then compare what the next start loads with what was
 * paid.
 */
#include "events/chest/TreasureChestEventManager.h"

#include <filesystem>

#include "backend/BackendFixture.h"
#include "backend/facades/ApiLevel.h"
#include "backend/progress/PlayerProgress.h"
#include "events/chest/TreasureChestActions.h"
#include "events/chest/TreasureChestLevelFeature.h"
#include "events/growup/GrowUpEventActions.h"
#include "events/growup/GrowUpEventManager.h"
#include "framework/util/TimeUtilsMS.h"
#include "level/features/MainLevelInfoExtra.h"

namespace zovav {
namespace {

class TreasureChestTest : public BackendFixture {
protected:
    // The grow-up event is needed too, because a chest may not start while one runs.
    TreasureChestTest() {
        addTreasureChestActionKinds(kinds);
        addGrowUpEventActionKinds(kinds);
    }

    static TreasureChestEventManager& chest() { return TreasureChestEventManager::Instance(); }

    void startGame(bool online = true) {
        // Both managers outlive a start, so they are reset before it and initialised after it,
        // when the new record is there.
        GrowUpEventManager::relogin();
        TreasureChestEventManager::relogin();
        if (online) {
            startOnline();
        } else {
            startOffline();
        }
        GrowUpEventManager::Instance().init();
        chest().init();
    }

    // A start date of 0 stands for an event that never ran. Unlimited lives and boosters are
    // cleared as well, so that what a test later finds there comes from the chest alone.
    void setRecord(int passed, int64_t chestStart = 0, int64_t growUpStart = 0) {
        server().withStore([=](ServerStore& store) {
            for (const std::string& id : store.playerIds()) {
                Player record = store.player(id).value();
                record.level.assign(static_cast<size_t>(passed), 100);
                record.treasureChest = {};
                record.treasureChest.eventStartDate = chestStart;
                record.growUpEventStart = growUpStart;
                record.growUpEventLevel = passed;
                record.growUpEventGiftLevel = 0;
                record.unlimitedLifesDuration = 0;
                record.boosters.clear();
                store.putPlayer(record);
            }
        });
    }

    // Wins go through the level results and not through the chest's manager, which has to notice
    // them by itself.
    static void winLevel() { ApiLevel::setLevelScore(playerNextLevel(), 100); }
    static void winLevels(int count) {
        for (int win = 1; win <= count; ++win) {
            winLevel();
        }
    }

    /// A player past level 39 starts a chest, online.
    void startChest() {
        // The first start comes before setRecord, which changes only players already in the store;
        // the second loads the changed record.
        startGame();
        setRecord(39);
        startGame();
        chest().startEvent();
    }
    static bool hasFeature() {
        MainLevelInfoExtra level(nullptr, LevelAssistanceType::None);
        return TreasureChestLevelFeature::createIfActive(level) != nullptr;
    }
    // The booster list may be shorter than the booster's number, and what lies beyond its end
    // counts as none.
    static int boosterCount(Booster booster) {
        const auto kind = static_cast<size_t>(booster);
        return kind < player().boosters.size() ? player().boosters[kind] : 0;
    }
};

TEST_F(TreasureChestTest, ItStartsOnlineWithoutAGrowUpEventFromLevel35SevenDaysAfterTheLastEnd) {
    struct Case {
        const char* what;
        int passed;
        int64_t sinceLastEnd; ///< 0 for a player who never had a chest.
        bool growUp;
        bool online;
        bool starts;
    };
    const int64_t interval = TreasureChestEventManager::INTERVAL;
    // Passing this many makes kGameLastLevelId - 10 the next level, with ten more after it. One
    // further passed level leaves nine, which is too few.
    const int lastWithTenLeft = kGameLastLevelId - 11;
    for (const Case& c :
         {Case{"next level 35", 34, 0, false, true, true}, Case{"next level 34", 33, 0, false, true, false},
          Case{"a grow-up event runs", 40, 0, true, true, false}, Case{"offline", 40, 0, false, false, false},
          Case{"ten levels left", lastWithTenLeft, 0, false, true, true},
          Case{"nine left", lastWithTenLeft + 1, 0, false, true, false},
          Case{"long after the end", 40, 2 * interval, false, true, true}}) {
        SCOPED_TRACE(c.what);
        startGame();
        const int64_t now = TimeUtilsMS::Now();
        // Works back from the end to the start that the record stores: an end two intervals ago
        // means a start a full DURATION before that.
        const int64_t start = c.sinceLastEnd ? now - c.sinceLastEnd - TreasureChestEventManager::DURATION : 0;
        setRecord(c.passed, start, c.growUp ? now - TimeUtilsMS::kHour : 0);
        startGame(c.online);
        EXPECT_EQ(chest().canStartEvent(), c.starts);
    }

    // Seven days after the end to the millisecond; the stored start is taken as it is, on the device's clock.
    startGame();
    const int64_t start = TimeUtilsMS::Now() - TimeUtilsMS::kHour;
    setRecord(40, start);
    startGame();
    EXPECT_EQ(chest().getEventEnd(), start + TreasureChestEventManager::DURATION);
    // Moves the clock to one millisecond before the end plus the interval, and the next step of 1
    // reaches the limit, which already allows a start.
    advanceClock(chest().getEventEnd() + interval - 1 - TimeUtilsMS::Now());
    EXPECT_FALSE(chest().canStartEvent());
    advanceClock(1);
    EXPECT_TRUE(chest().canStartEvent());
}

TEST_F(TreasureChestTest, TheTenthWinPaysItsBundleOnceAndTheFeatureGoes) {
    startGame();
    setRecord(39);
    startGame();
    ASSERT_TRUE(chest().canStartEvent());
    chest().startEvent();
    EXPECT_EQ(player().treasureChest.eventStartLevel, 40);
    EXPECT_EQ(player().treasureChest.eventStartDate, TimeUtilsMS::Now());
    EXPECT_TRUE(chest().isEventActive());

    // The start level is 40, so these nine wins pass levels 40 to 48 and the win of level 49 is
    // the tenth. Until then asking for the chest is refused and changes nothing.
    for (int win = 1; win <= 9; ++win) {
        winLevel();
        EXPECT_FALSE(chest().canGiveGift());
        EXPECT_FALSE(chest().scoreUpGift());
    }
    EXPECT_TRUE(hasFeature());
    winLevel();
    ASSERT_TRUE(chest().canGiveGift());
    EXPECT_TRUE(chest().scoreUpGift());
    EXPECT_FALSE(chest().scoreUpGift()) << "once";
    EXPECT_EQ(player().treasureChest.gift, 1);
    // setRecord left no unlimited lives, so two hours is the whole payment; a second payment would
    // show here.
    EXPECT_EQ(player().unlimitedLifesDuration, 2 * TimeUtilsMS::kHour);
    for (const Booster booster :
         {Booster::Start_BombStripe, Booster::Start_Super, Booster::Start_Moves5, Booster::Bomb}) {
        EXPECT_EQ(boosterCount(booster), 1);
    }
    EXPECT_EQ(boosterCount(Booster::Stripes), 0);
    EXPECT_FALSE(hasFeature());

    ASSERT_TRUE(sync());
    // Starts again from the server's record, to show that it too knows the chest as given.
    startGame();
    EXPECT_TRUE(chest().wasGiftGiven());
    EXPECT_FALSE(chest().scoreUpGift());
    EXPECT_EQ(player().unlimitedLifesDuration, 2 * TimeUtilsMS::kHour);
    EXPECT_FALSE(chest().canStartEvent()) << "not before a week after its end";
}

TEST_F(TreasureChestTest, AMissedChestIsPaidAtTheNextWinAndLostWithTheEvent) {
    startChest();
    // Two wins more than needed, with the chest never asked for: it stays due, also after an
    // offline start.
    winLevels(12);
    ASSERT_TRUE(sync());
    startGame(false);
    EXPECT_TRUE(chest().isEventActive()) << "a running chest goes on offline";
    EXPECT_TRUE(chest().canGiveGift());

    // The clock has not gone back since the start, so a full DURATION brings it to the end or
    // beyond, and the unclaimed chest goes with the event.
    advanceClock(TreasureChestEventManager::DURATION);
    EXPECT_FALSE(chest().isEventActive());
    EXPECT_FALSE(hasFeature());
}

TEST_F(TreasureChestTest, AChestWhoseBatchesDieOnTheirWayStaysStartedAndIsPaidOnce) {
    startChest();
    // Takes the start out of the queue without sending it, as if the batch were lost. The next
    // start has only the device's own copy to learn of the chest from.
    queue().takePendingActions();
    startGame(false);
    EXPECT_TRUE(chest().isEventActive()) << "the start outlives its batch";
    winLevels(10);
    ASSERT_TRUE(chest().scoreUpGift());
    // The game dies with the chest on its way, which the server may have paid already.
    queue().takePendingActions();
    startGame(false);
    EXPECT_TRUE(chest().wasGiftGiven());
    EXPECT_FALSE(chest().scoreUpGift());
    // Back online, the total is still two hours: neither the lost batch nor the new start may add
    // a second payment.
    startGame();
    EXPECT_EQ(player().unlimitedLifesDuration, 2 * TimeUtilsMS::kHour);
}

TEST_F(TreasureChestTest, ARecordAnsweredBeforeTheChestReachedTheServerDoesNotMakeItDueAgain) {
    startChest();
    winLevels(10);
    ASSERT_TRUE(sync());

    // A request without a batch is answered from the record as it is, but its answer is late.
    server().failNext("/play/update_me/", {DevServer::Fault::Kind::Hold});
    bool answered = false;
    Api::Instance().apiAuthRequest(Api::SHORT_TIMEOUT, "/play/update_me/", {},
                                   [&](bool, auto&&...) { answered = true; });
    // Waits until the server has the request in hand. Taking the chest sooner could let the held
    // answer already include it.
    ASSERT_TRUE(runUntil([this] { return server().stalledCount() == 1; }));
    ASSERT_TRUE(chest().scoreUpGift());
    // The chest reaches the server while the older answer is still held, so resume delivers the
    // outdated record last.
    ASSERT_TRUE(sync());
    server().resume();
    ASSERT_TRUE(runUntil([&] { return answered; }));

    EXPECT_TRUE(chest().wasGiftGiven());
    EXPECT_FALSE(chest().scoreUpGift());
    // An offline start reads the saved copy, which the late answer must not have set back either.
    startGame(false);
    EXPECT_TRUE(chest().wasGiftGiven()) << "the offline copy";
    EXPECT_FALSE(chest().scoreUpGift());
}

TEST_F(TreasureChestTest, AChestThatReachedTheServerIsInTheSaveThatAKillLeaves) {
    startChest();
    winLevels(10);
    ASSERT_TRUE(sync());

    // Paid, and sent at once, as a pause sends it; the game is killed while the server holds its answer back.
    ASSERT_TRUE(chest().scoreUpGift());
    server().failNext("/play/update_me/", {Fault::Kind::Stall, true});
    queue().flush();
    // At this point the server has the batch but the game has no answer, which is the moment of
    // the kill.
    ASSERT_TRUE(runUntil([this] { return server().stalledCount() == 1; }));
    const auto killed = tempDir() / "killed";
    // The copy keeps the save as a kill would leave it. It is made before resume, because the
    // answer could change the files afterwards.
    std::filesystem::copy(environment().dataDir, killed, std::filesystem::copy_options::recursive);
    server().resume();

    restart();
    // Set after the restart and before the start, so that the offline game loads the copied save
    // and not the one that received the answer.
    environment().dataDir = killed;
    startGame(false);
    EXPECT_TRUE(chest().wasGiftGiven()) << "the save lacks a chest that the server has paid";
    EXPECT_FALSE(chest().scoreUpGift());
}

} // namespace
} // namespace zovav
