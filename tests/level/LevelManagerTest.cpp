/*
 * Checks the catalogue of levels: how a level number finds its collection, how levels are
 * preloaded and looked up, how a level gives up its board, and how events hang their steps on it.
 * Preloading is asynchronous, so that test turns the loop until its callback has run before it
 * asks for a level.
 */
#include "level/LevelManager.h"

#include "level/features/MainLevelInfoExtra.h"
#include "match3/engine/VevidOrare3Core.h"
#include "match3/engine/level/LevelInfo.h"
#include "match3/features/Match3Config.h"
#include "support/AppTest.h"

namespace zovav {
namespace {

class LevelManagerTest : public AppTest {
protected:
    // Runs after AppTest is constructed and before the body of each test.
    LevelManagerTest() { Match3Config::init(); }

    static LevelManager& catalogue() { return LevelManager::Instance(); }
};

TEST_F(LevelManagerTest, FindsTheCollectionOfALevel) {
    // Levels 7 and 8 are the two sides of a border between collections. 0 and 1561 lie just
    // outside the levels that exist and fall back on the first collection.
    for (const auto& [level, collection] : {std::pair{7, 1}, {8, 2}, {1005, 27}, {1560, 35}, {0, 1}, {1561, 1}}) {
        EXPECT_EQ(LevelManager::getLevelCollectionId(level), collection) << level;
    }
    // An unknown collection id also gets an answer instead of a failure.
    EXPECT_EQ(LevelManager::getShortCollectionById(99).firstLevel, 1491);
}

TEST_F(LevelManagerTest, PreloadsLevelsAndAnswersNullBeyondTheLast) {
    bool done = false;
    LoadingTaskExecutor::execute(catalogue().getPreloadLevelsLoadingTask({7, 8, 9}), [&done] { done = true; });
    // Stops the test if the loading never ends, since the lookups below would then prove nothing
    // about preloading.
    ASSERT_TRUE(runUntil([&done] { return done; }));

    // Had the level not been read by now, this would spoil it.
    catalogue().getCollectionSync(2)->setLevelJSON(8, JSONObject());
    EXPECT_EQ(catalogue().getLevelById(8)->levelId, 8);
    for (int levelId : {0, 1561, 2000}) {
        // The returned level is itself never null here; only its levelInfo() is. Callers have to
        // test that, not the pointer.
        const LevelPtr level = catalogue().getMainLevelInfo(levelId);
        EXPECT_EQ(level->levelInfo(), nullptr);
        EXPECT_EQ(level->getDisplayedLevelId(), -1);
    }
}

TEST_F(LevelManagerTest, AKeptLevelLetsItsBoardGoAndEachGameReadsItAfresh) {
    const std::shared_ptr<const LevelInfo> kept = catalogue().getLevelById(9);
    ASSERT_NE(kept, nullptr);
    // A second reading of the same JSON, with its board still in place, gives the sizes to compare
    // with.
    const LevelInfo fresh(9, kept->json(), kept->collectionId);
    ASSERT_GT(fresh.table.width(), 0);
    EXPECT_EQ(kept->table.width(), 0);

    // The kept level has no board any more, so the game can only get one by reading the level
    // again.
    const std::unique_ptr<VevidOrare3Core> game = VevidOrare3Core::createGame({kept}, {}, 1);
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->algorithm.table.width(), fresh.table.width());
    EXPECT_EQ(game->algorithm.table.height(), fresh.table.height());
    EXPECT_EQ(game->algorithm.levelInfo.coreInfo.fruits.size(), fresh.coreInfo.fruits.size());
}

TEST_F(LevelManagerTest, AnnouncesHardLevels) {
    const auto titleOf = [](int levelId) {
        // The contents are those of level 1 whatever the number, so the title can differ by the
        // number alone.
        const auto info = std::make_shared<LevelInfo>(levelId, catalogue().getLevelById(1)->json(), 1);
        return MainLevelInfoExtra(info, LevelAssistanceType::None).getLevelPopUpTitle();
    };
    EXPECT_EQ(titleOf(38), "Hard Level 38");
    EXPECT_EQ(titleOf(39), "Level 39");
    EXPECT_EQ(titleOf(1553), "Hard Level 1553");
}

TEST_F(LevelManagerTest, EventsTakeTheirStepsOneAfterAnotherInTheOrderOfRegistration) {
    struct Event : ILevelFeature {
        LevelFeatureDelayedAction step;
        LevelFeatureDelayedAction getAfterLevelRoute() override { return step; }
    };
    std::string log;
    CallbackVoid finishStep;
    for (const char name : {'a', '-', 'b'}) {
        // name is captured by value because the creators run later, in getMainLevelInfo(), when
        // the loop variable is gone. For '-' the creator answers null, an event that does not take
        // part, and the chain must skip it.
        catalogue().addMainLevelFeatureCreator([&, name](ILevelInfoExtra&) {
            auto event = std::make_unique<Event>();
            event->step = [&, name](CallbackVoid next) {
                log += name;
                finishStep = std::move(next);
            };
            return name == '-' ? nullptr : std::move(event);
        });
    }
    const LevelPtr level = catalogue().getMainLevelInfo(1);
    EXPECT_EQ(level->getLevelSceneDecorators().size(), 1u);

    LevelFeatureUtilities::executeActionsList(level->getAfterLevelRoutes(), [&log] { log += '.'; });
    EXPECT_EQ(log, "a");
    // Calling the continuation starts step b, which stores its own in the same variable; hence it
    // is taken out before it is called. The log grows from "a" to "ab", and the second call
    // reaches the end and adds the dot.
    takeAndCall(finishStep);
    EXPECT_EQ(log, "ab");
    takeAndCall(finishStep);
    EXPECT_EQ(log, "ab.");
}

} // namespace
} // namespace zovav
