/*
 * Checks where fruits come to rest, how long they take and which colours the new ones get. Tests
 * of places compare pictures before and after; tests of time read the MoveFruitDown changes of the
 * last plan and the FallDownMovement that each carries. Points count y from the bottom, so y equal
 * to the height is the spawn row above the board. SpawnTest leaves falling aside and asks the
 * spawner directly.
 */
#include "match3/engine/BoardPicture.h"
#include "match3/engine/plan/CoreStates.h"
#include "match3/engine/plan/FallDownMovement.h"
#include "support/AppTest.h"

namespace zovav {
namespace {

using testing::ElementsAre;
using GravityTest = AppTest;

// The change has to carry a FallDownMovement, as those of MoveFruitDown do, since the argument is
// dereferenced.
FallDownMovement movementOf(const StateChange& change) {
    return *change.argumentAs<FallDownMovement>();
}

// The point has to lie on the movement's path: the search result is used without a check for the
// end.
Timeframe frameOf(const FallDownMovement& movement, Point point) {
    return std::ranges::find(movement.pointDelays, point, &PointTimeframe::point)->frame;
}

TEST_F(GravityTest, TheOpeningSettlesTheBoard) {
    struct Case {
        const char* name;
        BoardPicture before;
        const char* members;
        BoardPicture after;
    };
    // In the first case G falls past the hole at (0, 1) to the bottom and a pink fruit takes its
    // place, while B stays because R fills the cell under its hole. In the case of the portal to
    // another column, R enters at (0, 1), comes out at (1, 1) and drops to (1, 0); G follows as
    // far as (1, 1), and two pinks refill the left column.
    const Case cases[] = {
        {"fruits pass holes but do not slide sideways", {"GB*", "##Y", ".RV"}, "", {"PB*", "##Y", "GRV"}},
        {"a blocked cell holds its fruit and shades those below",
         {"G*", "RB", ".Y"},
         R"("grate": [[[0,1],1]])",
         {"G*", "RB", ".Y"}},
        {"a spawn cell feeds the shade",
         {"G*", "#B", ".Y", ".V"},
         R"("grate": [[[0,3],1]], "spawn": [[[0,1]]])",
         {"G*", "#B", "PY", "PV"}},
        {"a column of one bottom cell has no spawn cell", {"#*", ".B"}, "", {"#*", ".B"}},
        {"a portal leads to another column",
         {"G?*", "R.B", "#.Y"},
         R"("beton": [[[1,2],1]], "portals": [[[0,1],[1,1]]])",
         {"P.*", "PGB", "#RY"}},
        {"an occupied exit stops the entrance",
         {"G?*", "RBY", ".VO"},
         R"("beton": [[[1,2],1]], "portals": [[[0,1],[1,1]]])",
         {"G.*", "RBY", ".VO"}},
        {"nothing comes to rest in the spawn row", {"GB*", "RYV"}, R"("portals": [[[0,0],[1,2]]])", {"GB*", "RYV"}},
        {"nor on a hole", {"GB*", "#YV", ".OB"}, R"("portals": [[[0,1],[1,0]]])", {"GB*", "#YV", ".OB"}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // Building the game already settles the board; no tap is needed.
        const HeadlessGame game(levelFrom(each.before, each.members));
        EXPECT_EQ(pictureOf(game.table()), each.after);
        for (int x = 0; x < game.table().width(); ++x) {
            // New fruits enter through the row above the board, and none may be left there.
            EXPECT_FALSE(game.table().at({x, game.table().height()}).fruit);
        }
    }
}

TEST_F(GravityTest, FallsAreTimedAndNewFruitsQueueUp) {
    HeadlessGame game(levelFrom({"G", "R", "R", "R"}));
    // The three reds burst, so G falls three cells and three new fruits follow: four falls in all,
    // G's first.
    game.tap({0, 0});
    const std::vector<StateChange> falls = game.planned(CoreStates::MoveFruitDown);
    ASSERT_EQ(falls.size(), 4u);

    const FallDownMovement green = movementOf(falls[0]);
    EXPECT_EQ(falls[0].startTime, 180) << "after the bursts";
    // A fall without a portal is one segment that lists each cell on the way.
    EXPECT_THAT(green.segments, ElementsAre(PointList{{0, 3}, {0, 2}, {0, 1}, {0, 0}}));
    EXPECT_THAT(green.segmentsTiming, ElementsAre(Timeframe{0, 316}));
    EXPECT_EQ(frameOf(green, {0, 2}), (Timeframe{0, 0}));
    EXPECT_EQ(frameOf(green, {0, 1}), (Timeframe{158, 158}));
    EXPECT_EQ(frameOf(green, {0, 0}), (Timeframe{224, 352}));

    for (int i = 1; i < 4; ++i) {
        const FallDownMovement spawned = movementOf(falls[i]);
        EXPECT_TRUE(spawned.isNewFruit);
        EXPECT_EQ(spawned.moveFruit.id, 10000 + i - 1);
        // The new fruits queue above the four rows, at y 4, 5 and 6, so that no two start in the
        // same cell.
        EXPECT_EQ(spawned.startPoint, Point(0, 3 + i));
        EXPECT_EQ(frameOf(spawned, spawned.startPoint), (Timeframe{0, 71}));
    }
    // The second sets off when the first has left its starting cell, 71 later, so they do not
    // overlap.
    EXPECT_EQ(falls[2].startTime, falls[1].startTime + 71);
    EXPECT_EQ(game.lastPlan().back().newState, SystemStates::AnimationEnd);
    // The plan closes 50 after the last fruit has landed, not at the moment of landing.
    EXPECT_EQ(game.lastPlan().back().startTime, falls[3].endTime() + 50);

    // A distance below zero gives no time at all.
    EXPECT_EQ(FallTiming::getFallDurationCached(-1), 0);
    EXPECT_EQ(FallTiming::getFallDurationCached(10), 519);
}

TEST_F(GravityTest, APortalSplitsThePathAndKeepsTheSpeed) {
    HeadlessGame game(levelFrom({"G?", "BR", "#R"}, R"("rockBeton": [[[1,2],1]], "portals": [[[0,1],[1,1]]])"));
    game.tap({1, 0});
    // The second fall is G's: B, which stood on the portal entrance, has to go through first.
    const FallDownMovement green = movementOf(game.planned(CoreStates::MoveFruitDown).at(1));
    EXPECT_THAT(green.segments, ElementsAre(PointList{{0, 2}, {0, 1}}, PointList{{0, 1}, {1, 1}}));
    EXPECT_THAT(green.portalSegment, ElementsAre(0));
    // The second segment starts at 224, where the first ended, and takes only 92 (316 - 224). Had
    // the fruit started from rest again, it would need longer.
    EXPECT_THAT(green.segmentsTiming, ElementsAre(Timeframe{0, 224}, Timeframe{224, 316}));
}

TEST_F(GravityTest, APortalCycleIsReportedAndLosesNoFruit) {
    struct Case {
        const char* what;
        BoardPicture board;
        std::string_view column; ///< Afterwards, from the top.
        int errors;
    };
    const Case cases[] = {
        {"fruits stop at one another until the cycle is full", {"VRR", "GYB", ".BY"}, "PVG", 0},
        {"a lone fruit waits for a second", {".RR", "GYB", ".BY"}, "PPG", 1},
        {"nothing can enter an empty cycle", {".RR", ".YB", ".BY"}, "...", 1},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        // The portal leads from the bottom of column 0 back to its top, so the column is a ring of
        // three cells. The tap only clears two reds beside it.
        HeadlessGame game(levelFrom(each.board, R"("portals": [[[0,0],[0,2]]])"));
        game.tap({1, 2});
        const BoardPicture after = pictureOf(game.table());
        EXPECT_EQ((std::string{after[0][0], after[1][0], after[2][0]}), each.column);
        EXPECT_EQ(takeErrors("Portal Cycle Detected Lev=1"), each.errors);
        // The move is spent even when a cycle is reported.
        EXPECT_EQ(game.movesLeft(), 9);
        // A run left open would make the game drop every later tap.
        EXPECT_FALSE(game.core().detonation.isCalculationActive());
    }
}

TEST_F(GravityTest, FruitsThatChaseEachOtherRoundACycleComeToRest) {
    // The blocked cell at the top keeps new fruits out, so V and G circle in a ring of three cells
    // with one gap.
    HeadlessGame game(levelFrom({"?R", "VR", "GB", ".Y"}, R"("rockBeton": [[[0,3],1]], "portals": [[[0,0],[0,2]]])"));
    game.tap({1, 3});
    const BoardPicture after = pictureOf(game.table());
    // Where the two stop is left open; what counts is that both are still there and the gap
    // remains.
    EXPECT_THAT((std::string{after[1][0], after[2][0], after[3][0]}), testing::UnorderedElementsAre('V', 'G', '.'));
    EXPECT_EQ(takeErrors("Portal Cycle Detected Lev=1"), 1);
    EXPECT_EQ(game.movesLeft(), 9);
}

TEST_F(GravityTest, AGiantPieceFallsOnlyAsAWhole) {
    // Puts a giant piece of 2x2 cells in the top two rows and returns the y of its lower left cell
    // once the board has settled.
    const auto giantLandsAt = [](const BoardPicture& board) {
        // The piece is named by its lower left cell: on a board of 4 rows that is (0, 2).
        const std::string giant =
            fmt::format(R"("predefinedFruits": [[[0,{}],["Special","GiantMoveDown"]]])", board.size() - 2);
        const HeadlessGame game(levelFrom(board, giant));
        const BoardPoints cells = game.table().findPoints([](const Cell& cell) { return cell.isMultiCell(); });
        EXPECT_EQ(cells.size(), 4u);
        EXPECT_EQ(cells.back(), cells.front() + Point(1, 1));
        return cells.front().y;
    };
    EXPECT_EQ(giantLandsAt({"??", "??", "..", ".."}), 0);
    // A single fruit under the right half holds up the whole piece.
    EXPECT_EQ(giantLandsAt({"??", "??", "..", ".?"}), 1);
    // The hole lies under the left half only, but the piece passes it as a whole, since two full
    // rows are free below.
    EXPECT_EQ(giantLandsAt({"??", "??", "#.", "..", ".."}), 0);
    // Only one row lies under the hole, too low for the piece, so it stays at the top although its
    // right half could fall.
    EXPECT_EQ(giantLandsAt({"??", "??", "#.", ".."}), 2) << "no room under the hole";
}

class SpawnTest : public AppTest {
protected:
    // The colours are a list of quoted JSON names without brackets. The seed is fixed, so each
    // test draws the same fruits every time.
    static std::unique_ptr<VevidOrare3Core> gameWith(std::string_view colors, LevelAssistanceType assistance) {
        const JSONObject level = levelFrom({"??", "??"}, fmt::format(R"("fruits": [{}])", colors));
        return VevidOrare3Core::createGame(prepareLevel(level, 1, assistance), {}, 5);
    }

    static std::vector<int> drawColors(VevidOrare3Core& game, int count) {
        std::vector<int> colors;
        colors.reserve(count);
        for (int i = 0; i < count; ++i) {
            // On a board of two rows, y 2 is the spawn row.
            colors.push_back(game.fruitSpawn.createFallDownFruit({0, 2}).color);
        }
        return colors;
    }
};

TEST_F(SpawnTest, AssistanceRaisesTheChancesOfSomeColours) {
    using testing::FloatNear;
    const auto five = gameWith(R"("Green","Yellow","Violet","Orange","Red")", LevelAssistanceType::Probability1Fruit20);
    const std::vector<int> drawn = drawColors(*five, 4000);
    std::vector<float> shares;
    for (int color : five->fruitSpawn.getFruitColorsInt()) {
        shares.push_back(static_cast<float>(std::ranges::count(drawn, color)) / 4000);
    }
    const auto rare = FloatNear(0.15f, 0.03f);
    // One colour of five gets 0.4, twice its even share, and the other four divide the rest: 0.6 /
    // 4 = 0.15. Which one is favoured is left open. The margin allows for chance in 4000 draws.
    EXPECT_THAT(shares, testing::UnorderedElementsAre(FloatNear(0.4f, 0.03f), rare, rare, rare, rare));

    const auto three = gameWith(R"("Green","Red","Blue")", LevelAssistanceType::Probability2Fruit16);
    // An even share of 1/3 times 1.6 is about 0.533, which leaves about 0.233 for each of the
    // other two. The probabilities are read directly and not counted, hence the narrow margin.
    const auto rest = FloatNear((1 - 1.6f / 3) / 2, 1e-5f);
    EXPECT_THAT(three->fruitSpawn.probabilities(),
                testing::UnorderedElementsAre(FloatNear(1.6f / 3, 1e-5f), rest, rest));
}

TEST_F(SpawnTest, HardAssistanceAddsAColourOrAvoidsRepeats) {
    using Color = StandartFruitColor;
    // The extra colour comes after the level's own.
    EXPECT_THAT(
        gameWith(R"("Green","Red","Blue")", LevelAssistanceType::HardAssistAddFruit)->fruitSpawn.getFruitColorsInt(),
        ElementsAre(Color::Green, Color::Red, Color::Blue, Color::Yellow));

    const auto mixed = drawColors(*gameWith(R"("Green","Red")", LevelAssistanceType::HardAssistMixFruitSpawn), 50);
    // With two colours and no repeats, the draws must alternate.
    EXPECT_EQ(std::ranges::adjacent_find(mixed), mixed.end());
    // Both entries are red, so there is nothing to switch to; the spawner has to repeat the colour
    // instead of looking on for another.
    EXPECT_THAT(drawColors(*gameWith(R"("Red","Red")", LevelAssistanceType::HardAssistMixFruitSpawn), 2),
                ElementsAre(Color::Red, Color::Red));
}

} // namespace
} // namespace zovav
