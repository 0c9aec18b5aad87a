/*
 * Runs the real level scene on small boards made by hand and checks it from outside: pointer
 * input, layout at several window sizes, order counters, the lose and win screens, and the solver.
 * Most tests build parameters with prepare(), bring the scene up with open(), then mix script
 * lines with direct calls on the scene's objects. Where a rule depends on timing, the test raises
 * the engine's signals itself or steps the driver until a condition holds, so the order of those
 * calls is part of what is tested.
 */
#include "level/scene/LevelScene.h"

#include "autoplay/Screen.h"
#include "drive/Camera.h"
#include "drive/Driver.h"
#include "framework/loading/LoadingTask.h"
#include "level/LevelManager.h"
#include "level/LevelRoute.h"
#include "level/LevelSceneLoader.h"
#include "level/SolverSceneApi.h"
#include "level/end/EndLevelScene.h"
#include "level/popups/HintForStarterBoostersPopUp.h"
#include "level/popups/LevelPopUp.h"
#include "level/popups/LoseLevelPopUp.h"
#include "level/scene/MouseInput.h"
#include "level/scene/ScorePanel.h"
#include "match3/engine/VevidOrare3Core.h"
#include "match3/presentation/BasicAnimation.h"
#include "match3/preview/BoardPreview.h"
#include "services/analytics/AnalyticsManager.h"
#include "shell/resources/GlobalIconStorage.h"
#include "shell/resources/ResourceHolder.h"
#include "shell/tutorial/Tutorial.h"
#include "stage/Stage.h"
#include "stage/draw/Atlas.h"
#include "stage/draw/Sprite.h"
#include "stage/draw/Texture.h"
#include "stage/input/Input.h"
#include "support/SourceDir.h"

#include <gmock/gmock.h>

namespace zovav {
namespace {

/// The whole game, on the hub. A script line that does not hold throws, and so fails the test.
class LevelSceneTest : public testing::Test {
protected:
    LevelSceneTest() { driver_.run("profile regular"); }

    /// Level 19: its bottom row is one group, and it has a hole at (0, 1).
    static std::string sketch(std::string_view more = "{}") {
        // The rows are written from top to bottom, while cells count upwards: the last string is
        // row 0, and "##" is the hole at (0, 1). The sketch allows 50 moves unless more says
        // otherwise.
        return BoardPreview::sketchLevel({"g. y. g. y.", "## b. b. g.", "r. r. r. r."}, more).ToString();
    }

    // Returns once the board has come to rest. The reference belongs to the driver's current
    // scene, so it must not be used after the game has moved to another; the cast relies on the
    // expect-screen line before it.
    LevelScene& open(const LevelScene::Params& params) {
        SolverSceneApi::openLevelScene(params);
        driver_.run("expect-screen LevelScene\nwait-board");
        return static_cast<LevelScene&>(driver_.scene());
    }

    // Each call builds new parameters with a level of their own, so features added to one do not
    // reach another.
    static LevelScene::Params prepare(std::string_view more = "{}") {
        return SolverSceneApi::getLevelTask(sketch(more), LevelAssistanceType::None, AssistanceLevel::Normal);
    }

    // There must be a T on the stage, as the result is dereferenced without a check.
    template <class T>
    static T& findOnStage() {
        return *Stage::Instance().root().findFirst<T>();
    }

    Camera camera_;
    Driver driver_{{.profileDir = sourceDir() / "tests/game/profiles"}, camera_};
};

// The pieces' page leaves with the hub like any other, so the level's loading reads it ahead.
TEST_F(LevelSceneTest, ThePiecesPageIsAskedForBehindTheLoadingScreenBeforeTheLevelArrives) {
    Atlas& atlas = Atlas::Instance();
    const std::shared_ptr<Texture> pieces = atlas.get("board/cube-green")->texture;
    // Emptied so that only requests made from here on count.
    atlas.wantedPages().clear();

    // Goes to the loader directly, since open() would return only when the level is already there.
    LevelSceneLoader::openScene(prepare());
    bool askedBeforeArriving = false;
    driver_.waitUntil("the level", [&] {
        const bool arrived = dynamic_cast<LevelScene*>(GameScene::activeScene()) != nullptr;
        // Once true it stays true. A request seen in the frame of arrival does not count, because
        // the level itself could have made it by drawing its pieces.
        askedBeforeArriving = askedBeforeArriving || (!arrived && std::ranges::count(atlas.wantedPages(), pieces) > 0);
        return arrived;
    });
    EXPECT_TRUE(askedBeforeArriving);
}

TEST_F(LevelSceneTest, PopUpsShowTheAimsOfThePiecesPageByTheirSmallCopies) {
    const IconStorage& icons = *GlobalIconStorage::Instance().aimIcons;
    const Atlas& atlas = Atlas::Instance();
    // The small copy has a name of its own ending in "-icon".
    EXPECT_EQ(icons.getIcon("AimFruits")->name, "board/aim-AimFruits-icon");
    EXPECT_NE(icons.getIcon("Jelly")->texture, atlas.get("board/cube-green")->texture);
    // An aim on a small page of its own is shown as it is.
    EXPECT_EQ(icons.getIcon("Collect1")->name, "board/aim-Collect1");
}

TEST_F(LevelSceneTest, OnlyAPressAndReleaseOnOneOpenCellIsATap) {
    LevelScene& scene = open(prepare());
    // Computed anew at each call, so that it follows the board when the window is resized.
    const auto at = [&](Point cell) { return scene.animation->tablePointToRealWorldSpace(cell.toVector()); };
    // Presses on the first cell, moves over each and lets go on the last. It returns all the moves
    // spent since the level began, not those of this stroke alone.
    const auto stroke = [&](std::vector<Point> cells) {
        driver_.sendPointer(PointerInput::Phase::Down, at(cells.front()));
        for (Point cell : cells) {
            driver_.sendPointer(PointerInput::Phase::Move, at(cell));
        }
        driver_.sendPointer(PointerInput::Phase::Up, at(cells.back()));
        driver_.runFrames(2);
        return 50 - scene.manager().gameStatus.moves();
    };

    EXPECT_EQ(stroke({{0, 0}, {1, 0}}), 0) << "let go on another cell";
    EXPECT_EQ(stroke({{0, 0}, {0, 1}, {0, 0}}), 0) << "dragged over a hole";
    // A press that is cancelled must not leave a tap half made for the next stroke to finish.
    Stage::Instance().input().press(at({0, 0}));
    Stage::Instance().input().cancel();
    // Only (1, 1) may be tapped now, so a stroke on (0, 0) must not count.
    scene.userInput->setOnlyClickPoints(std::vector<Point>{{1, 1}});
    EXPECT_EQ(stroke({{0, 0}}), 0) << "outside the tutorial's cells, or the window lost the focus";
    // Lifts the restriction; the strokes below would be refused otherwise.
    scene.userInput->setOnlyClickPoints(std::nullopt);

    driver_.run("size 960x720\nwait 0.1");
    // Sliding to an open neighbour and back is still a tap, unlike the stroke over the hole.
    EXPECT_EQ(stroke({{3, 0}, {2, 0}, {3, 0}}), 1) << "back on the first cell, in a resized window";
    // Still 1, because the total has not changed: a tap during the move is ignored.
    EXPECT_EQ(stroke({{1, 0}}), 1) << "while the move plays";
}

TEST_F(LevelSceneTest, ABoardOfMoreCellsThanAnyLevelKeepsItsFrameOnEveryScreenAndClearOfTheSkipPlate) {
    // Fourteen columns.
    const std::string row = "r. g. b. y. r. g. b. y. r. g. b. y. r. g.";
    LevelScene& scene = open(SolverSceneApi::getLevelTask(BoardPreview::sketchLevel({row, row, row}).ToString(),
                                                          LevelAssistanceType::None, AssistanceLevel::Normal));
    const BasicAnimation& board = *scene.animation;
    for (const std::string size : {"1024x768", "1280x720", "1680x720"}) {
        driver_.run(fmt::format("size {}\nwait 0.1", size));
        const Rect cells = board.tableRenderer->node().worldRect();
        // World units for each unit of the board. A board 700 wide that is drawn 350 wide gives
        // 0.5, and the frame around it is scaled by the same factor.
        const float scale = cells.size().x / board.contentSize().x;
        const Rect framed = Rect::centered(cells.center(), board.framedSize() * scale);
        const Rect screen = Stage::Instance().root().worldRect();
        EXPECT_GT(framed.min.x, screen.min.x) << size;
        EXPECT_LT(framed.max.x, screen.max.x) << size;
        EXPECT_GT(framed.min.y, screen.min.y) << size;
        EXPECT_LT(framed.max.y, screen.max.y) << size;
        const Rect skip = scene.node().findNode("skipPlace")->children().front()->worldRect();
        EXPECT_FALSE(skip.overlaps(framed)) << size;
        // Clipping to the screen changes nothing, so the plate lies wholly on it.
        EXPECT_EQ(skip.intersected(screen), skip) << size;
    }
}

TEST_F(LevelSceneTest, OrdersCountDownAndMakeWayForTheNext) {
    // Only two orders may be shown at once: red and blue take the slots, and pink waits.
    LevelScene& scene = open(prepare(R"({"tasks": {"maxActive": 2, "list": [
        {"task": "AimFruits", "taskTag": "Red", "quantity": 3, "textureId": "dog"},
        {"task": "AimFruits", "taskTag": "Blue", "quantity": 40},
        {"task": "AimFruits", "taskTag": "Pink", "quantity": 7}]}})"));
    // A handle, since the aim is destroyed during the test; it reads as empty afterwards, where a
    // plain pointer would dangle.
    const Handle<ScoreAim> first = scene.panel->aims->getSlot(0);
    driver_.run("tap-cell 0 0");
    driver_.waitUntil("the first order to be done", [&] { return first->isMarkedAsDone(); });
    // The tap removes four red pieces for an order of three, and the counter stops at 0 instead of
    // going to -1.
    EXPECT_EQ(first->remaining(), 0);

    driver_.run("wait-board\nwait 1.1");
    EXPECT_FALSE(first);
    // Pink moves into the slot that red has left, while blue keeps its own.
    EXPECT_EQ(scene.panel->aims->getSlot(0)->remaining(), 7);
    EXPECT_EQ(scene.panel->aims->getSlot(1)->remaining(), 40);
}

TEST_F(LevelSceneTest, PiecesThatLandAfterTheirMoveHasEndedCountOnce) {
    LevelScene& scene = open(prepare(R"({"tasks": {"maxActive": 1, "list": [
        {"task": "AimFruits", "taskTag": "Red", "quantity": 6}]}})"));
    GameStatus& status = scene.manager().gameStatus;
    // The engine takes all four pieces off the order of six at once, leaving 2. The panel hears of
    // them one landing at a time, and only one lands before the move ends.
    status.tasks.getAim(0).changeQuantity(-4);
    status.changeTaskQuantity(0, -1);
    // At the end of a move the panel takes over the engine's figure, 2, which already includes the
    // three pieces still in flight.
    scene.animation->signalAnimationFinished.raise();
    status.changeTaskQuantity(0, -1);
    status.changeTaskQuantity(0, -2);
    // Had the late three been subtracted again, the order would have gone from 2 to below zero and
    // been marked as done.
    EXPECT_EQ(scene.panel->aims->getSlot(0)->remaining(), 2);
    EXPECT_FALSE(scene.panel->aims->getSlot(0)->isMarkedAsDone());
}

TEST_F(LevelSceneTest, AnOrderForLessThanNothingShowsNothingLeftAtTheEndOfAMove) {
    LevelScene& scene = open(prepare(R"({"tasks": {"maxActive": 1, "list": [
        {"task": "AimFruits", "taskTag": "Red", "quantity": -2147483648}]}})"));
    // The quantity is the lowest 32-bit integer, which has no positive counterpart, so negating it
    // would overflow. At the end of the move the panel must show 0.
    scene.animation->signalAnimationFinished.raise();
    EXPECT_EQ(scene.panel->aims->getSlot(0)->remaining(), 0);
}

TEST_F(LevelSceneTest, BlocksAreCountedAndTheLastUnblockDisarmsABoosterAtNoCost) {
    LevelScene& scene = open(prepare());
    driver_.run("give 0 1\ntap hammer/button");
    ASSERT_TRUE(scene.manager().boosters.shouldApplySinglePointBooster());

    // Two blocks and one unblock leave one block standing, so the buttons stay shut until the
    // second unblock.
    scene.blockUI();
    scene.blockUI();
    scene.unblockUI();
    driver_.run("expect-blocked hammer/button\nexpect-blocked openButton");
    scene.unblockUI();
    // The hammer was armed before the blocks. With it disarmed, the tap is an ordinary move: 49
    // moves are left and the hammer is still in stock.
    driver_.run("tap-cell 0 0\nexpect-moves 49\nexpect-label hammer/quantityPlace 1\ntap openButton");
}

TEST_F(LevelSceneTest, ABeginnerWhoLostBeforeGetsFreeMovesOnceAndNeverOnADeadBoard) {
    // The next level is then 19, the number that the sketch carries.
    driver_.run("pass-levels 18");
    const LevelScene::Params params = prepare(R"({"moves": 1})");
    // Records an earlier loss of this level, without which the player would not count as one who
    // lost before.
    AnalyticsManager::Instance().logLevelLose(params.level->forAnalytics(), LoseType::NoMoves);

    // A board with no possible move: more moves would not help there, so neither the free nor the
    // paid offer appears.
    open(params).manager().signalLoseNoMoves.raise();
    driver_.run(R"(expect buttonClose
                   expect-no buttonPlayOnFree
                   expect-no-text "Free"
                   tap buttonClose
                   expect-screen LevelPopUp)");

    open(params);
    // The first loss brings five free moves; the second brings the paid button in place of the
    // free one.
    driver_.run(R"(lose-level
                   expect-text "Tap the button to get +5 free moves"
                   tap buttonPlayOnFree
                   expect-moves 5
                   expect-no-text "Free moves"
                   lose-level
                   expect buttonPlayOn
                   expect-player coins 1800)");

    // The free moves counted as the first offer, so this one comes with a special piece.
    const Table& table = findOnStage<LevelScene>().manager().algorithm.table;
    // A cell may hold no fruit, so that is checked first.
    const auto isSpecial = [](const Cell& cell) { return cell.fruit && cell.fruit->isSpecial(); };
    // The pieces are counted while the text is put together, before the tap runs. With none on the
    // board, the script expects one.
    driver_.run(fmt::format("tap buttonPlayOn\nexpect-special-pieces {}", table.findPoints(isSpecial).size() + 1));
}

TEST(FreeMovesGuide, StandsBesideTheWindowWithinTheScreenFromNarrowToWideScreens) {
    // Every size gets a camera and a driver of its own, because the size is given when the driver
    // is built; hence no fixture.
    for (const glm::ivec2 size : {glm::ivec2{1024, 768}, glm::ivec2{1280, 720}, glm::ivec2{1680, 720}}) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        Camera camera;
        Driver driver({.size = size, .profileDir = sourceDir() / "tests/game/profiles"}, camera);
        // Used twice below: the first loss makes the player one who lost before, and the loss
        // after the retry brings the free moves and their guide.
        const std::string lose = "set-moves 1\nlose-level\n";
        driver.run(
            fmt::format("profile regular\npass-levels 17\nplay-level 18\n{0}tap closePopUpButton\ntap retryButton\n"
                        "{0}expect buttonPlayOnFree\nwait 1.5",
                        lose));
        Node& root = Stage::Instance().root();
        const Rect screen = root.worldRect();
        LoseLevelPopUp& popUp = *root.findFirst<LoseLevelPopUp>();
        const Rect window = popUp.popUpHolder->node().worldRect();
        TutorialContent* content = popUp.node().findFirst<TutorialContent>();
        // The girl is dereferenced below, so the test stops here if the guide has not come.
        ASSERT_TRUE(content && content->girl());
        TutorialGirl* guide = content->girl();
        const Node* arrow = &content->tutorialArrow->node();

        // Less a little for rounding.
        EXPECT_GE(window.min.x - screen.min.x, 83.5f);
        const float margin = TutorialContent::EDGE_MARGIN - 0.5f;
        // The screen drawn in by the margin on all four sides. A rectangle that clipping to it
        // leaves unchanged keeps that margin.
        const Rect inside{screen.min + margin, screen.max - margin};
        for (const std::string part : {"figure", "plate"}) {
            const Rect rect = guide->get(part).worldRect();
            EXPECT_EQ(rect.intersected(inside), rect) << part;
            EXPECT_FALSE(rect.overlaps(window)) << part;
            EXPECT_FALSE(rect.overlaps(arrow->worldRect())) << part;
        }
        EXPECT_FALSE(arrow->worldRect().overlaps(window));
        EXPECT_FALSE(guide->label->overflows());
        driver.finish();
    }
}

TEST_F(LevelSceneTest, ALevelWithoutMovesIsLostOnceAndOnlyAfterTheBoardHasFilled) {
    // Bypasses open(), which expects the level scene in front; with no moves to begin with, the
    // lose pop-up is what has to arrive, and no tap brings it.
    SolverSceneApi::openLevelScene(prepare(R"({"moves": 0})"));
    // The extra three seconds give a second loss time to show itself before the pop-ups are
    // counted.
    driver_.run("expect-screen LoseLevelPopUp\nwait 3");
    EXPECT_EQ(Stage::Instance().root().findAll<LoseLevelPopUp>().size(), 1u);
    driver_.run("tap closePopUpButton\nexpect-screen LevelPopUp");
}

TEST_F(LevelSceneTest, AimIconsStandForOneKindEachAndOnlyTheLosePopUpCountsThem) {
    // Pink twice and blue: two kinds of one type, each with an icon of its own, or the blue would not seem missing.
    const std::string orders = R"({"moves": 1, "tasks": {"maxActive": 3, "list": [
        {"task": "AimFruits", "taskTag": "Pink", "quantity": 2},
        {"task": "AimFruits", "taskTag": "Blue", "quantity": 40},
        {"task": "AimFruits", "taskTag": "Pink", "quantity": 5}]}})";
    // Lists the icons of a row by sprite name, with the count added only where its label is
    // visible, so a hidden count and a shown one give different texts.
    const auto shown = [](const std::string& row) {
        std::vector<std::string> aims;
        for (const Node* icon : Screen::find(row + "/icon")) {
            const Label& count = *icon->parent()->find<Label>("count");
            aims.push_back(icon->component<SpriteWidget>()->sprite()->name +
                           (Screen::isVisible(count.node()) ? " " + count.text() : ""));
        }
        return aims;
    };
    const std::string pink = "board/aim-AimFruits_7-icon", blue = "board/aim-AimFruits_6-icon";

    LevelPopUp::createPopUp(driver_.scene(), {.level = prepare(orders).level});
    driver_.run("expect aimsIcons/icon");
    // Three orders give two icons, as the two pink ones share theirs, and no counts are shown
    // before the level.
    EXPECT_THAT(shown("aimsIcons"), testing::ElementsAre(pink, blue));
    driver_.run("tap closeButton\nexpect-no LevelPopUp");

    // The loss is raised before anything has been collected, so the counts are the full orders:
    // pink 2 + 5 = 7, and blue 40.
    open(prepare(orders)).manager().signalLose.raise();
    driver_.run("expect aimsPanel/icon");
    EXPECT_THAT(shown("aimsPanel"), testing::ElementsAre(pink + " 7", blue + " 40"));
}

TEST_F(LevelSceneTest, TheLosePopUpAnswersAgainAfterAnImmediateFailureAndAsksEveryEventBeforeClosing) {
    struct Objection : ILoseLevelPopUpDecorator {
        explicit Objection(int& asked) : asked(asked) {}
        // Refuses while the shared count is at most 2. The first click asks both events (1, 2) and
        // both refuse; the second reaches 3, and the events agree.
        bool onCloseClick(LoseLevelPopUp&) override { return ++asked > 2; }
        int& asked;
    };
    struct Event : ILevelFeature {
        explicit Event(int& asked) : asked(asked) {}
        std::unique_ptr<ILoseLevelPopUpDecorator> getLoseLevelPopUpDecorator() override {
            return std::make_unique<Objection>(asked);
        }
        int& asked;
    };
    // Both events hold a reference to this counter, so it is declared before the level that
    // carries them.
    int asked = 0;
    const LevelScene::Params params = prepare(R"({"moves": 1})");
    params.level->addFeature(std::make_unique<Event>(asked));
    params.level->addFeature(std::make_unique<Event>(asked));
    open(params);
    driver_.run("lose-level");

    LoseLevelPopUp& popUp = findOnStage<LoseLevelPopUp>();
    // Replaces the real purchase with a handler that fails at once, inside the signal itself. The
    // pop-up must still react to the close button after that.
    popUp.signalOnUseMoves.removeAll();
    popUp.signalOnUseMoves.add(&popUp, [&popUp] { popUp.restart(); });
    driver_.run("tap buttonPlayOn\ntap closePopUpButton");
    // The second event was asked although the first had already refused.
    EXPECT_EQ(asked, 2);
    EXPECT_FALSE(popUp.hideStarted());
    driver_.run("tap closePopUpButton\nexpect-screen LevelPopUp");
}

TEST_F(LevelSceneTest, TheRouteOpensOnePopUpAndSurvivesADroppedRequest) {
    LevelRoute route;
    const auto request = [&] { return route.openLevelPopUp(driver_.scene(), {.level = prepare().level}); };

    // Its loading is enough to make the route turn the request down.
    HintForStarterBoostersPopUp::createPopUp(driver_.scene(), {});
    EXPECT_FALSE(request()) << "another pop-up is loading";
    driver_.run("tap useButton\nexpect-screen ChooseLevelScene");
    // The refused request has left no mark on the route, so the same one now goes through.
    EXPECT_TRUE(request());
    driver_.run("expect-screen LevelPopUp");
    // Refused while the level pop-up is open, and accepted again below once it has been closed.
    EXPECT_FALSE(request());
    driver_.run("tap LevelPopUp/closeButton\nexpect-screen ChooseLevelScene");
    EXPECT_TRUE(request());
}

TEST_F(LevelSceneTest, TheWinSceneKeepsTheGirlGrandmaAndGrandpaWholeOnEveryScreen) {
    const LevelPtr level = LevelManager::Instance().getMainLevelInfo(30);
    // Loads the level's resources on the spot, before the loading of the end scene begins.
    level->getResourcesHolder()->loadSync();
    LoadingTaskExecutor::execute(EndLevelScene::getLoadingTask({level, LevelEndType::WinLevel, 124}));
    driver_.run("expect-screen EndLevelScene");
    const Node& cast = *driver_.scene().node().findNode("cast");
    for (const std::string size : {"1024x768", "1280x720", "1680x720"}) {
        driver_.run(fmt::format("size {}\nwait 0.1", size));
        const Rect screen = Stage::Instance().root().worldRect();
        for (const Node* member : cast.children()) {
            const Rect rect = member->worldRect();
            // The rectangle equals its part on the screen only if nothing is cut off.
            EXPECT_EQ(rect.intersected(screen), rect) << member->name() << " at " << size;
        }
    }
    // The window still has the last size of the loop, 1680x720. The cast is shown there at its
    // full scale.
    EXPECT_EQ(cast.scale().x, 1) << "drawn in on the widest screen";
}

TEST_F(LevelSceneTest, TheSolverPlaysOnScreen) {
    // Four red pieces are what the bottom row of the sketch holds, so the solver can fill the
    // order and the level comes to its end.
    SolverSceneApi::showSolver(sketch(R"({"tasks": {"maxActive": 1, "list": [
                                   {"task": "AimFruits", "taskTag": "Red", "quantity": 4}]}})"),
                               LevelAssistanceType::None, SolverStrategyName::BasicStrategy);
    driver_.run("expect-screen LevelScene\nwait 0.5");
    // If there is no table, the empty text fails the match; reading the value directly would throw
    // instead.
    EXPECT_THAT(SolverSceneApi::serializeTable().value_or(""), testing::HasSubstr("Red"));
    driver_.run("expect-screen EndLevelScene\nwait 1");
    // The table can be read only while a level is on screen; on the end scene there is none to
    // give.
    EXPECT_EQ(SolverSceneApi::serializeTable(), std::nullopt);
}

} // namespace
} // namespace zovav
