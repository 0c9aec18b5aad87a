/*
 * Pins down the standard rules on small drawn boards: groups and what they leave, blast times,
 * layers, boosters and the closing bonus. Boards are written from the top row down, while points
 * count y from the bottom, and new pieces show as P unless a level names other fruits. Most tests
 * tap once and then compare the board, the aims or the start times in the plan. The default level
 * gives 10 moves and asks for 99 reds, which the expected numbers build on.
 */
#include "match3/engine/BoardPicture.h"
#include "match3/engine/plan/CoreStates.h"
#include "support/AppTest.h"

#include <set>

namespace zovav {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::Field;
using Times = std::vector<std::vector<int>>;
using StandardRulesTest = AppTest;

// Marks a cell in a table of times where nothing bursts.
constexpr int no = -1;

TEST_F(StandardRulesTest, GroupsGoAndLargeOnesLeaveASpecialFruitBelowTheTap) {
    struct Case {
        const char* name;
        BoardPicture before;
        Point tap;
        BoardPicture after;
        int redsCollected;
    };
    // The special fruit appears in the lowest cell of the group straight below the tap. With seven
    // reds and a tap on (1,2) that is (1,1), as (1,0) holds G. In the gap case G at (0,1) ends the
    // search, so the bomb starts at (0,2) and falls one row when the red under G goes. In the last
    // case six reds and the x make seven, enough for a bomb, though only six are collected.
    const Case cases[] = {
        {"corners do not join", {"RGP", "GRP"}, {1, 0}, {"RGP", "GRP"}, 0},
        {"four leave nothing", {"GYB", "RRV", "RRO"}, {0, 0}, {"PPB", "PPV", "GYO"}, 4},
        {"seven leave a bomb", {"RRR", "RRR", "RGB"}, {1, 2}, {"PPP", "P*P", "PGB"}, 7},
        {"nine leave a super fruit", {"RRR", "RRR", "RRR"}, {2, 2}, {"PPP", "PPP", "PPr"}, 9},
        {"a gap ends the way down", {"RRR", "GRR", "RRR"}, {0, 2}, {"PPP", "*PP", "GPP"}, 8},
        {"special fruits next to a group stay", {"r*", "RR"}, {0, 0}, {"PP", "r*"}, 2},
        {"a staying fruit counts towards the size", {"RRRR", "RxRG"}, {0, 0}, {"PPPP", "*xPG"}, 6},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        HeadlessGame game(levelFrom(each.before));
        game.tap(each.tap);
        EXPECT_EQ(pictureOf(game.table()), each.after);
        EXPECT_THAT(game.aimsLeft(), ElementsAre(99 - each.redsCollected));
        // A tap that removes nothing costs no move.
        EXPECT_EQ(game.movesLeft(), each.redsCollected > 0 ? 9 : 10);
        EXPECT_EQ(game.core().gameStatus.score(), 0);
    }
}

TEST_F(StandardRulesTest, FiveFlyTogetherIntoALineOfEitherDirection) {
    std::set<BoardPicture> boards;
    // The direction is random, so several seeds are needed to meet both.
    for (int seed = 0; seed < 12; ++seed) {
        HeadlessGame game(levelFrom({"RRR", "RRG"}), seed);
        game.tap({1, 1});
        boards.insert(pictureOf(game.table()));
        const std::vector<StateChange> flights = game.planned(DefaultFruitStates::DetonateFly);
        // Four pieces fly to the fifth, at (1,0), where the line appears. The clickPoint of their
        // changes is that cell and not the tapped one.
        EXPECT_EQ(flights.size(), 4u);
        EXPECT_THAT(flights, Each(Field(&StateChange::clickPoint, Point(1, 0))));
    }
    // The set drops repeats and sorts, and - comes before | in ASCII, so the order is fixed.
    EXPECT_THAT(boards, ElementsAre(BoardPicture{"PPP", "P-G"}, BoardPicture{"PPP", "P|G"}));
}

TEST_F(StandardRulesTest, BlastsReachTheirCellsOnTime) {
    struct Case {
        const char* name;
        BoardPicture board;
        Point tap;
        Times times;
    };
    // Times are laid out like the pictures, top row first. In the first case the line starts at 0
    // and needs 80 per cell, with the hole at column 2 counted: column 3 bursts at 160, the bomb
    // at 240 and the last cell at 320. The bomb's neighbours follow 700 later, hence 940 above it,
    // while the cells beside it keep the times the line gave them.
    const Case cases[] = {
        {"a line crosses holes and sets off a bomb",
         {"GBGBGB", "R-#R*Y"},
         {1, 0},
         {{no, no, no, 940, 940, 940}, {80, 0, no, 160, 240, 320}}},
        {"a bomb in a blast starts early",
         {"GBG*", "RY*Y", "GBGB"},
         {2, 1},
         {{no, 700, 700, 238}, {no, 700, 0, 700}, {no, 700, 700, 700}}},
        {"a super fruit takes the normal fruits of its colour",
         {"RGr", "rBR"},
         {0, 0},
         {{1188, no, no}, {no, no, 1188}}},
        {"line and line make a cross, and a third goes its own way",
         {"GBGB", "|--Y", "GBGB"},
         {1, 1},
         {{no, 80, no, no}, {0, 0, 0, 160}, {no, 80, no, no}}},
        {"bomb and bomb clear five by five",
         {"GBGB", "GBGB", "RYRY", "**GB"},
         {0, 0},
         {{no, no, no, no}, {1300, 1300, 1300, no}, {1200, 1200, 1300, no}, {200, no, 1300, no}}},
        {"bomb and line clear three rows and three columns",
         {"GBGB", "RYRY", "GBGB", "*-RY"},
         {0, 0},
         {{1380, 1530, no, no}, {1320, 1470, no, no}, {1260, 1410, 2065, 2125}, {1200, no, 2020, 2080}}},
        {"super and super clear everything at once",
         {"G*Y-", "rbGB"},
         {0, 0},
         {{1710, 1710, 1710, 1710}, {no, no, 1710, 1710}}},
        {"super and bomb turn the colour into bombs",
         {"GBGBR", "r*YGB"},
         {1, 0},
         {{no, no, no, 1853, 1153}, {no, no, no, 1853, 1853}}},
        {"without its colour it takes the first one",
         {"BYBYV", "r*YBY"},
         {0, 0},
         {{1153, 1853, 1153, 1853, 1853}, {no, no, 1853, 1153, 1853}}},
        {"without any normal fruit the partner goes off alone", {"##x", "r*x"}, {0, 0}, {{no, no, no}, {no, 0, no}}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        HeadlessGame game(levelFrom(each.board));
        game.tap(each.tap);
        EXPECT_EQ(burstTimes(game), each.times);
    }
}

TEST_F(StandardRulesTest, SuperAndLineTurnTheColourIntoLines) {
    HeadlessGame game(levelFrom({"GBGR", "r|YB"}));
    game.tap({0, 0});

    const std::vector<StateChange> replaced = game.planned(DefaultFruitStates::DetonateSuperReplace);
    ASSERT_EQ(replaced.size(), 1u);
    EXPECT_EQ(replaced[0].startTime, 560);
    EXPECT_EQ(replaced[0].argumentAs<SuperFruitDetonationInfo>()->replacementFruit->type, StandartFruitType::Line);
    // Index 0 is the top row, so this is the red at (3,1): replaced by a line at 560, it goes off
    // at 1352.
    EXPECT_EQ(burstTimes(game)[0][3], 1352);
    // The red fruit was replaced, not collected.
    EXPECT_THAT(game.aimsLeft(), ElementsAre(99));
}

TEST_F(StandardRulesTest, SpecialFruitsUnderTwoSuperFruitsGoOffInShortForm) {
    HeadlessGame game(levelFrom({"GY*Y-", "rbGBG"}));
    game.tap({1, 0});
    // The board has one bomb and one line, so each state must occur exactly once, shortened to
    // 100.
    for (int state : {DefaultFruitStates::DetonateBomb, DefaultFruitStates::DetonateLine}) {
        EXPECT_THAT(game.planned(state), ElementsAre(testing::AllOf(Field(&StateChange::duration, 100),
                                                                    Field(&StateChange::isAccelerationMode, true))));
    }
}

TEST_F(StandardRulesTest, LargeGroupsAreMarkedUntilTheyBreakUp) {
    HeadlessGame game(levelFrom({"GGGGG", "RRYBV"}));
    const auto marker = [&](Point point) { return game.table().at(point).fruit->lineDirection; };
    EXPECT_EQ(marker({4, 1}), StandartFruitLineDirection::CreatesLine);
    EXPECT_EQ(marker({0, 0}), FruitLineDirection::None);

    // Removing the two reds drops two greens to the bottom row and leaves three above. The five
    // are now groups of two and three, too small for a line, so each gets a change that clears its
    // mark.
    game.tap({0, 0});
    EXPECT_EQ(marker({4, 1}), FruitLineDirection::None);
    EXPECT_EQ(game.planned(DefaultFruitStates::ChangeLineDirection).size(), 5u);
}

TEST_F(StandardRulesTest, HitsGoToTopLayersFirstAndToEachLayerOnce) {
    // The three reds in the middle row burst. The layers above and below them are hit as
    // neighbours, and the jelly at (0,1) lies under a bursting fruit.
    HeadlessGame game(levelFrom({"G?B", "RRR", "YYV"}, R"("beton": [[[1,2],3]], "grate": [[[0,0],1]],
                                                         "jelly": [[[0,1],2],[[1,0],1]])"));
    game.tap({0, 1});
    const auto layers = [&](Point point) {
        const auto active = game.table().at(point).activeLayers();
        return active.empty() ? 0 : int{active.front().count};
    };
    // Beton falls from 3 to 2: one burst takes a single layer.
    EXPECT_EQ(layers({1, 2}), 2);
    EXPECT_EQ(layers({0, 0}), 0);
    EXPECT_EQ(layers({0, 1}), 1);
    EXPECT_EQ(layers({1, 0}), 1) << "a neighbour hit does not reach under a fruit";
    // The beton stays and lets nothing fall past it, so the cell below it remains empty. The grate
    // took the hit at (0,0), so its Y survives.
    EXPECT_EQ(pictureOf(game.table()), (BoardPicture{"P.P", "G.B", "YYV"}));
}

TEST_F(StandardRulesTest, BoostersCostNoMoveAndAreChargedOnlyWhenApplied) {
    HeadlessGame game(levelFrom({"GB#", "RYP", "|BP"}));
    Core_Boosters& boosters = game.core().boosters;
    std::vector<Booster> charged;
    boosters.onBoosterDecrement = [&](Booster booster) { charged.push_back(booster); };

    game.useBooster(Booster::Start_Super, {0, 0});
    boosters.useBooster(Booster::Bomb);
    // The tap lands on the hole, so the chosen bomb is neither used nor charged and waits for the
    // next tap.
    game.tap({2, 2});
    EXPECT_TRUE(boosters.shouldApplySinglePointBooster());
    EXPECT_TRUE(charged.empty());

    game.tap({0, 0});
    // The bomb hits only the line at (0,0), which goes off at 660 and climbs its column at 80 per
    // cell: 740, then 820.
    EXPECT_EQ(burstTimes(game), (Times{{820, no, no}, {740, no, no}, {660, no, no}}));
    EXPECT_FALSE(boosters.shouldApplySinglePointBooster());

    game.useBooster(Booster::Stripes, {1, 0});
    EXPECT_EQ(burstTimes(game), (Times{{no, 160, no}, {no, 80, no}, {80, 0, 80}}));
    // Only the bomb that was chosen first and then applied by a tap is reported; the calls through
    // HeadlessGame leave no entry.
    EXPECT_THAT(charged, ElementsAre(Booster::Bomb));
    EXPECT_EQ(game.movesLeft(), 10);
}

TEST_F(StandardRulesTest, StartingBoostersArePlacedOnceAndWaitForEnoughFruits) {
    const Booster chosen[] = {Booster::Start_BombStripe, Booster::Start_Moves5, Booster::Start_Super};
    const auto sortedLetters = [](const HeadlessGame& game) {
        const BoardPicture rows = pictureOf(game.table());
        std::string letters = rows[0] + rows[1];
        // The direction of the placed line is random, so both forms are made equal before sorting.
        std::ranges::replace(letters, '|', '-');
        std::ranges::sort(letters);
        return letters;
    };

    HeadlessGame game(levelFrom({"BBB", "BBB"}), 0, chosen);
    EXPECT_THAT(game.planned(CoreStates::FlyPlacedFruit),
                ElementsAre(Field(&StateChange::startTime, 0), Field(&StateChange::startTime, 300),
                            Field(&StateChange::startTime, 600)));
    // A second start must neither place the fruits again nor add another 5 moves to the 15.
    game.core().gameRunner.startGame();
    EXPECT_EQ(sortedLetters(game), "*-BBBb");
    EXPECT_EQ(game.movesLeft(), 15);

    HeadlessGame crowded(levelFrom({"xxB", "*xB"}, R"("fruits": ["Blue"])"), 0, chosen);
    // Three fruits are to be placed, but only two normal blues stand here, so none is placed yet;
    // the bomb is the level's own.
    EXPECT_EQ(sortedLetters(crowded), "*BBxxx");
    crowded.tap({0, 0});
    // The bomb is used up and a third blue fills its cell, while the x pieces stay. Three blues
    // are enough, and all three become special.
    EXPECT_EQ(sortedLetters(crowded), "*-bxxx");
}

TEST_F(StandardRulesTest, TheBonusTurnsMovesLeftIntoScoreAndCountsForNoAim) {
    const BoardPicture board{"?????", "?????", "?????", "?????", "RR??*"};
    // With 3 moves the sum is 50 + 1 + 3 * 2 = 57. With 200 moves only 25 fruits are placed on the
    // 25 cells, giving 50 + 1 + 50 = 101.
    for (const auto& [moves, score] : {std::pair{0, 51}, {3, 57}, {200, 101}}) {
        HeadlessGame game(levelFrom(board));
        game.core().gameStatus.setMoves(moves);
        int bonusesPlayed = 0;
        game.core().signalBonusScoreAdded.add(nullptr, [&] { ++bonusesPlayed; });
        game.playBonus();

        // 50, one for the bomb, and two for each fruit placed: when it appears and when it goes off.
        EXPECT_EQ(game.core().calculateDetonation.calculatedScore(), score);
        EXPECT_EQ(std::ssize(game.planned(CoreStates::ShowShine)), std::min(moves, 25));
        // The status may not hold the whole score yet; what it holds and the points still to be
        // shown must add up to the total.
        int shown = game.core().gameStatus.score();
        for (const StateChange& change : game.planned(CoreStates::ShowScore)) {
            shown += change.argumentAs<ScorePoint>()->score;
        }
        EXPECT_EQ(shown, score);
        EXPECT_THAT(game.aimsLeft(), ElementsAre(99));
        // The signal comes once, even when there are no moves to turn into score.
        EXPECT_EQ(bonusesPlayed, 1);
    }

    HeadlessGame large(levelFrom(BoardPicture(9, "?????????"), R"("moves": 60)"));
    large.playBonus();
    // On 81 cells with 60 moves the score stops at the maximum for a normal level.
    EXPECT_EQ(large.core().calculateDetonation.calculatedScore(), GameStatus::MaxScore_NormalLevel);
}

} // namespace
} // namespace zovav
