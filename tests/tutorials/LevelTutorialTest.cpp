/*
 * Plays levels in the running game through text commands and checks what a lesson allows, lights
 * up and leaves behind. `play` starts the app on first use and opens a level; the tests then mix
 * commands to the driver with direct looks at the live scene: its manager for the moves, its
 * animation for the hint, its input for the cells that may be tapped. Board taps are followed by
 * `wait-board`, so that the state read afterwards is that of a settled board.
 */
#include "tutorials/level/LevelTutorial.h"
#include "drive/Camera.h"
#include "drive/Driver.h"
#include "level/scene/BoosterPanel.h"
#include "level/scene/LevelScene.h"
#include "level/scene/MouseInput.h"
#include "level/scene/ScorePanel.h"
#include "match3/engine/VevidOrare3Core.h"
#include "match3/presentation/BasicAnimation.h"
#include "match3/presentation/sprites/TableSprite.h"
#include "stage/widgets/ColorWidget.h"
#include "support/SourceDir.h"
#include "tutorials/level/GuidePlacement.h"

#include <gmock/gmock.h>

namespace zovav {
namespace {

class LevelTutorialTest : public testing::Test {
protected:
    void play(int level) {
        // A test may start the driver itself with other settings first, and a second `play` in the
        // same test goes on with what the first one left in the profile.
        if (!driver_.isRunning()) {
            driver_.run("profile regular");
        }
        driver_.run(fmt::format("play-level {}\nwait-board", level));
    }
    LevelScene& scene() { return dynamic_cast<LevelScene&>(driver_.scene()); }
    LevelTutorial* findTutorial() { return scene().node().component<LevelTutorial>(); }
    int moves() { return scene().manager().gameStatus.moves(); }

    /// Whether the hint is a move that the board has now.
    bool hintsAtRealMove() {
        // The cells are compared without regard to their order. No hint at all counts as false.
        const std::optional<GameMove>& hint = scene().animation->getHintInfo();
        return hint && std::ranges::any_of(scene().manager().findMoves.moves(), [&](const GameMove& move) {
                   return std::ranges::is_permutation(move.detonate, hint->detonate);
               });
    }

    Camera camera_;
    Driver driver_{{.profileDir = sourceDir() / "tests/game/profiles"}, camera_};
};

TEST_F(LevelTutorialTest, OnlyTheShownGroupTakesATapUntilItIsSkipped) {
    play(6);
    const int movesAtStart = moves();
    const std::vector<Point> shown = *scene().userInput->onlyClickPoints();
    const auto& all = scene().manager().findMoves.moves();
    const auto other = std::ranges::find_if(
        all, [&](const GameMove& move) { return std::ranges::count(shown, move.clickPoint) == 0; });
    ASSERT_NE(other, all.end());
    // Built before the first tap, while `other` still points into the moves of the present board.
    // The same command is sent twice: once to be refused, once to be taken.
    const std::string tapOther = fmt::format("tap-cell {} {}\nwait-board", other->clickPoint.x, other->clickPoint.y);

    driver_.run(tapOther + "\nexpect tutorialContent");
    EXPECT_EQ(moves(), movesAtStart);

    driver_.run("tap tutorialContent/skipButton\nexpect-no tutorialContent");
    EXPECT_TRUE(hintsAtRealMove());
    driver_.run(tapOther);
    EXPECT_EQ(moves(), movesAtStart - 1);
}

TEST_F(LevelTutorialTest, TheAimsStepLightsTheOrdersAndEndsOnTheEverydayHint) {
    play(1);
    driver_.run("tap-cell 1 5\nwait-board");
    // A copy, because the count is compared after the tap that closes the step.
    const std::vector<GameMove> movesNow = scene().manager().findMoves.moves();
    driver_.run("expect-text \"These animals need\"\nwait 1");
    const Node& orders = scene().panel->aims->get("aimPlace");
    const std::optional<Rect> hole = findTutorial()->activeOverlay()->overlay->node().findFirst<ColorWidget>()->hole();
    ASSERT_TRUE(hole);
    EXPECT_EQ(hole->center(), orders.worldPosition());
    // The two corners lie 400 by 750 apart in the panel's own units, so 250 of height for each of
    // the three orders. Sending both through `toWorld` keeps the check right at the panel's
    // present scale.
    EXPECT_EQ(hole->size(), orders.toWorld({200, 375}) - orders.toWorld({-200, -375})) << "as tall as three orders";

    driver_.run("tap-at 0 0\nexpect-no tutorialContent");
    EXPECT_TRUE(hintsAtRealMove());
    EXPECT_EQ(scene().manager().findMoves.moves().size(), movesNow.size()) << "the tap must not reach the board";
    // The hint and the sprites are looked up anew on each call, and one turned piece is enough.
    const auto wobbles = [&] {
        return std::ranges::any_of(scene().animation->getHintInfo()->detonate, [&](Point cell) {
            return scene().animation->getTableSpriteByPoint(cell)->node().rotation() != 0;
        });
    };
    // 55 steps of a tenth make 5.5 seconds in which no hinted piece may turn. The wait for the
    // first turn begins after that.
    for (int tenth = 0; tenth < 55; ++tenth) {
        driver_.runSeconds(0.1f);
        ASSERT_FALSE(wobbles()) << "after " << tenth << " tenths of a second";
    }
    driver_.waitUntil("the hint", wobbles);
}

TEST_F(LevelTutorialTest, TheBoosterStepLightsItsButtonWarmlyAndOnAWideScreenKeepsTheGuideOffTheBoard) {
    // Started here so that the size is in force before the level opens; `play` then finds the
    // driver running and picks no profile.
    driver_.run("profile regular\nsize 1680x720");
    play(10);
    driver_.run("wait 1");
    const Node& guide = findTutorial()->activeOverlay()->content->girl()->node();
    for (const Point cell : scene().boosterPanel->getPointsEligibleForBooster()) {
        const Rect piece = cellArea(*scene().animation, cell);
        for (const char* part : {"figure", "plate"}) {
            EXPECT_FALSE(guide.findNode(part)->worldRect().overlaps(piece))
                << part << " over " << cell.x << " " << cell.y;
        }
    }
    // The spotlight hangs under the hammer's node and not under the tutorial's content, so the
    // same node can be read again once the lesson is gone.
    const Node& spotlight = *scene().node().findNode("hammer")->findNode("spotlight");
    EXPECT_TRUE(spotlight.isActive());
    driver_.run("tap tutorialContent/skipButton\nexpect-no tutorialContent");
    EXPECT_FALSE(spotlight.isActive());
}

TEST_F(LevelTutorialTest, ASkippedLessonStaysAwayFromTheRetriesButAFollowedOneComesBack) {
    play(5);
    driver_.run("tap tutorialContent/skipButton\nexpect-no tutorialContent");
    play(5);
    driver_.run("wait 2");
    EXPECT_FALSE(findTutorial());

    // Another level, so that the skip of level 5 has no say in whether this lesson returns.
    play(6);
    driver_.run("follow-tutorial");
    play(6);
    driver_.run("expect tutorialContent");
}

TEST_F(LevelTutorialTest, PointsAtTheSpecialFruitInTheColumnThatWasTapped) {
    // Level 2 is played once for each column. Following the lesson to its end, not skipping it, is
    // what brings it back for the second round.
    for (const auto& [tapped, fruit] : {std::pair(Point{1, 3}, Point{1, 1}), std::pair(Point{2, 3}, Point{2, 2})}) {
        play(2);
        driver_.run(fmt::format("tap-cell {} {}\nwait-board", tapped.x, tapped.y));
        EXPECT_THAT(*scene().userInput->onlyClickPoints(), testing::ElementsAre(fruit));
        driver_.run("follow-tutorial");
    }
}

TEST_F(LevelTutorialTest, AnArmedBoosterIsPutBackByTheShadeAndAppliedThroughIt) {
    // Skipping the hammer's lesson leaves the hammer free, and brings back its everyday explanation.
    play(10);
    // Read before the lesson's own tap, so the later count of one move fewer also shows that this
    // tap and the two cancelled boosters cost nothing.
    const int movesAtStart = moves();
    driver_.run("tap-cell 2 1\ntap hammer/button\nexpect-text \"Tap the cube\"\nwait 1");
    driver_.run("tap tutorialContent/skipButton\nexpect-no tutorialContent");
    EXPECT_TRUE(hintsAtRealMove());

    for (const std::string_view cancel : {"tap-at -800 -450", "tap tutorialContent/skipButton"}) {
        driver_.run(fmt::format("tap hammer/button\nexpect tutorial-booster\nwait 0.5\n{}\nexpect-no tutorial-booster",
                                cancel));
    }
    const Point cube = scene().manager().findMoves.moves().front().clickPoint;
    // Ends with a line break so that another command can be joined on, as the hammer's check does
    // below.
    const std::string tapCube = fmt::format("tap-cell {} {}\nwait-board\n", cube.x, cube.y);
    driver_.run(tapCube);
    EXPECT_EQ(moves(), movesAtStart - 1) << "an ordinary move";

    driver_.run("tap hammer/button\nexpect tutorial-booster\n" + tapCube + "expect-no tutorial-booster");
    EXPECT_EQ(moves(), movesAtStart - 1) << "the hammer takes no move";
    driver_.run("tap openButton\nexpect quitButton");
}

} // namespace
} // namespace zovav
