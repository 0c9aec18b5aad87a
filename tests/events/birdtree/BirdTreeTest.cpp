/*
 * Tests a win streak that gives start boosters, with a test server behind the game. A test writes
 * player records and the event schedule into the server's store and starts the game again to load
 * them; the manager's init then decides whether the player joins. Levels are played through the
 * level feature's scene decorator, so a win or a quit reaches the manager the way the level scene
 * reports it. To prove that the server holds a step, a test syncs, starts again and reads the
 * player's record.
 */
#include "events/birdtree/BirdTreeEventManager.h"

#include "backend/BackendFixture.h"
#include "backend/progress/PlayerProgress.h"
#include "events/backend/BackendEventsManager.h"
#include "events/birdtree/BirdTreeActions.h"
#include "events/birdtree/BirdTreeFeature.h"
#include "events/birdtree/BirdTreeRoutes.h"
#include "framework/util/TimeUtilsMS.h"
#include "level/features/MainLevelInfoExtra.h"
#include "sandbox/server/EventSchedule.h"

namespace zovav {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class BirdTreeTest : public BackendFixture {
protected:
    // The streak's action kinds join the fixture's set in the constructor, before a test body can
    // start a game.
    BirdTreeTest() { addBirdTreeActionKinds(kinds); }

    // The base class restarts first, so that the events manager is then hooked to the restarted
    // backend.
    void restart() override {
        BackendFixture::restart();
        BackendEventsManager::followBackend();
    }

    static BirdTreeEventManager& streak() { return BirdTreeEventManager::Instance(); }

    // init works on the player and the schedule that the online start brings, so it has to come
    // second.
    void startStreak() {
        startOnline();
        streak().init();
    }

    /// A player who has passed `count` levels and never joined a streak.
    void givePassedLevels(int count) {
        // Changes the players already in the store, so a start must come first. `count` results
        // make level `count` + 1 the next one, and the cleared streak record keeps a join from an
        // earlier case out of the next.
        server().withStore([count](ServerStore& store) {
            for (const std::string& id : store.playerIds()) {
                Player record = store.player(id).value();
                record.level.assign(static_cast<size_t>(count), 100);
                record.birdTree = {};
                store.putPlayer(record);
            }
        });
    }

    // Needs a scheduled streak in the store, because the entry is dereferenced without a check.
    int streakId() {
        int id = 0;
        server().withStore(
            [&](ServerStore& store) { id = scheduledEvent(store, BackendEventsTypes::BirdTreeEvent)->id; });
        return id;
    }

    /// A main level played to its end with the feature that the streak gives it.
    static void playLevel(bool win) {
        // The feature needs no real level, so a null one will do. The ASSERT below leaves only
        // this helper: the calling test goes on after a failure.
        MainLevelInfoExtra level(nullptr, LevelAssistanceType::None);
        std::unique_ptr<ILevelFeature> feature = BirdTreeLevelFeature::createIfActive(level);
        ASSERT_NE(feature, nullptr);
        const auto decorator = feature->getLevelSceneDecorator();
        if (win) {
            decorator->onLevelWin(1000);
        } else {
            decorator->onLevelQuit();
        }
    }
};

TEST_F(BirdTreeTest, APlayerJoinsAtLoadOnlyFromLevel42WithTenLevelsLeft) {
    struct Case {
        int passed;
        bool joins;
    };
    startOnline();
    // The lower bound is the next level: 41 passed makes it 42. At the upper end, kGameLastLevelId
    // - 11 passed makes the next level kGameLastLevelId - 10, with ten more after it; one more
    // passed level leaves nine and no join.
    for (const Case& c :
         {Case{40, false}, Case{41, true}, Case{kGameLastLevelId - 10, false}, Case{kGameLastLevelId - 11, true}}) {
        SCOPED_TRACE(c.passed);
        givePassedLevels(c.passed);
        startStreak();
        EXPECT_EQ(playerNextLevel(), c.passed + 1);
        EXPECT_EQ(streak().isEventActive(), c.joins);
        EXPECT_EQ(player().birdTree.eventId, c.joins ? streakId() : 0);
        // Sends what this case has queued before the next case rewrites the record.
        ASSERT_TRUE(sync());
    }

    // A run whose window ends at this very moment is over.
    givePassedLevels(50);
    server().withStore([](ServerStore& store) {
        scheduleEvent(store, BackendEventsTypes::BirdTreeEvent, TimeUtilsMS::Now() - TimeUtilsMS::kHour,
                      TimeUtilsMS::kHour);
    });
    startStreak();
    EXPECT_FALSE(streak().isBackendEventActive());
    EXPECT_FALSE(streak().canStartEvent());
    EXPECT_EQ(player().birdTree.eventId, 0);
}

TEST_F(BirdTreeTest, WinsRaiseTheStepToThreeWhichHoldsAndAQuitResetsIt) {
    startOnline();
    givePassedLevels(60);
    startStreak();
    ASSERT_TRUE(streak().isEventActive());
    EXPECT_GT(streak().getRemainingTime(), 0);
    // Step 3 holds the boosters of steps 1 and 2 together, in that order, and step 0 gives
    // nothing.
    EXPECT_THAT(BirdTreeEventManager::getGiftInfo(0), IsEmpty());
    EXPECT_THAT(BirdTreeEventManager::getGiftInfo(1), ElementsAre(Booster::Start_Super));
    EXPECT_THAT(BirdTreeEventManager::getGiftInfo(2), ElementsAre(Booster::Start_BombStripe));
    EXPECT_THAT(BirdTreeEventManager::getGiftInfo(3), ElementsAre(Booster::Start_Super, Booster::Start_BombStripe));

    for (int expected : {1, 2, 3, 3}) {
        playLevel(true);
        EXPECT_EQ(streak().getCurrentGiftId(), expected);
    }
    EXPECT_FALSE(streak().canGiveGift());

    // The backend keeps the step: a restart starts the next level with both boosters.
    ASSERT_TRUE(sync());
    startStreak();
    EXPECT_EQ(player().birdTree.gift, 3);
    MainLevelInfoExtra level(nullptr, LevelAssistanceType::None);
    const auto feature = BirdTreeLevelFeature::createIfActive(level);
    ASSERT_NE(feature, nullptr);
    // The feature carries the step it was created with, which here can only come from the reloaded
    // record.
    EXPECT_EQ(static_cast<BirdTreeLevelFeature&>(*feature).giftId, 3);

    playLevel(false);
    EXPECT_EQ(streak().getCurrentGiftId(), 0);
    ASSERT_TRUE(sync());
    startStreak();
    EXPECT_EQ(player().birdTree.gift, 0);
}

TEST_F(BirdTreeTest, ANewRunJoinsAgainFromStepZeroAndAWonLevelLeavesItsStep) {
    startOnline();
    givePassedLevels(60);
    startStreak();
    playLevel(true);
    playLevel(true);
    const int first = streakId();

    // The new run is scheduled while the first still has time left. It gets an id of its own,
    // first + 1, and that new id makes the player join again and drop the two steps won before.
    server().withStore([](ServerStore& store) {
        scheduleEvent(store, BackendEventsTypes::BirdTreeEvent, TimeUtilsMS::Now(), TimeUtilsMS::kDay);
    });
    startStreak();
    EXPECT_EQ(player().birdTree.eventId, first + 1);
    EXPECT_EQ(streak().getCurrentGiftId(), 0);

    MainLevelInfoExtra level(nullptr, LevelAssistanceType::None);
    // One feature object is asked twice. The route depends on the win reported through its own
    // decorator, so it has to be asked for after the level has ended.
    auto feature = BirdTreeLevelFeature::createIfActive(level);
    EXPECT_FALSE(feature->getAfterLevelRoute()) << "only a won level congratulates";
    feature->getLevelSceneDecorator()->onLevelWin(0);
    EXPECT_TRUE(feature->getAfterLevelRoute());
}

TEST_F(BirdTreeTest, OfflineTheStreakIsAbsentAndKeepsItsStep) {
    startOnline();
    givePassedLevels(60);
    startStreak();
    playLevel(true);
    ASSERT_TRUE(sync());

    // The step has been synced, so the record holds 1. Without a schedule the times read 0 and no
    // feature is created, but the record is left alone for the next online start.
    startOffline();
    streak().init();
    EXPECT_FALSE(streak().isEventActive());
    EXPECT_EQ(streak().getEndTime(), 0);
    EXPECT_EQ(streak().getRemainingTime(), 0);
    MainLevelInfoExtra level(nullptr, LevelAssistanceType::None);
    EXPECT_EQ(BirdTreeLevelFeature::createIfActive(level), nullptr);
    EXPECT_EQ(player().birdTree.gift, 1);
}

TEST_F(BirdTreeTest, AnEntryWhoseDataIsNotAnObjectNeverRunsEvenWhenJoined) {
    startOnline();
    givePassedLevels(60);
    startStreak();
    const int64_t now = TimeUtilsMS::Now();
    // Hands the manager a reply with one entry under the scheduled run's id, begun a second ago
    // and lasting an hour, so its window is open and only the data can stop it. The `data`
    // argument brings its own leading comma, and an empty one leaves the field out.
    const auto receive = [&](const std::string& data) {
        BackendEventsManager::Instance().readFromReply(
            JSONArray(R"([{"id":)" + std::to_string(streakId()) + R"(,"type":"bird-tree-event","startDate":)" +
                      std::to_string(now - 1000) + R"(,"duration":3600000)" + data + "}]"),
            now, now);
        streak().init();
    };
    // Joining and running are separate: an array as data does not prevent the join, yet the event
    // stays inactive.
    receive(R"(,"data":[1])");
    EXPECT_EQ(player().birdTree.eventId, streakId()) << "it joins again at every load";
    EXPECT_FALSE(streak().isEventActive());
    receive("");
    EXPECT_TRUE(streak().isEventActive()) << "without data it has an empty payload";
}

TEST_F(BirdTreeTest, TheRulesShowAtMostEverySevenMinutes) {
    startOffline();
    const int64_t now = TimeUtilsMS::Now();
    // Seven minutes are 420'000 ms. A pop-up shown 419'999 ms ago still blocks the next, one shown
    // 420'001 ms ago does not; the exact value is not tested.
    BirdTreeInfoChooseSceneRoute::setLastTimePopUpWasShown(now - 419'999);
    EXPECT_FALSE(BirdTreeInfoChooseSceneRoute::isTimeToShowPopUp());
    BirdTreeInfoChooseSceneRoute::setLastTimePopUpWasShown(now - 420'001);
    EXPECT_TRUE(BirdTreeInfoChooseSceneRoute::isTimeToShowPopUp());
}

} // namespace
} // namespace zovav
