/*
 * Checks the campaign as a whole and the tools that judge and tune it. The tests get their levels
 * in two ways: shipped() reads the built ones, and draw() turns a short text into a completed
 * Blueprint. The tuning tests keep one Blueprint and change it step by step, so their statements
 * depend on their order. The solver's checks take JSON, which is why a level is serialised again
 * after each change.
 */
#include "model/Campaign.h"

#include "checks/CampaignRules.h"
#include "checks/Layout.h"
#include "drawn/DrawnLevel.h"
#include "level/GeneratedScore.h"
#include "match3/solver/LevelFiles.h"
#include "model/BlueprintJson.h"
#include "report/Measurement.h"
#include "solving/Tuner.h"
#include "support/AppTest.h"
#include "support/SourceDir.h"

namespace zovav::levels {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class CampaignTest : public AppTest {
protected:
    static std::vector<Blueprint> shipped() { return readBlueprints(readCampaign(sourceDir() / "content/levels")); }

    // The header takes the first two lines of the text, so the caller gives what follows: legend,
    // aims and rows. Only the first drawing in the text is used.
    static Blueprint draw(std::string_view legendAndRows, int number = 22) {
        const std::string text = fmt::format("level {} Test\ncolours Red Green Blue Yellow\n{}", number, legendAndRows);
        Blueprint level = readDrawnLevel(parseDrawings(text, "test.txt").front());
        completeDraft(level);
        return level;
    }
};

TEST_F(CampaignTest, LayoutsAreAlikeWhenMirroredRecolouredOrWithinFiveCells) {
    const Layout layout(draw("A = ColorBeton Red\n.......\nAAA....\nAAA...."));
    // The same six cells mirrored from columns 0-2 to columns 4-6, with another colour and an
    // added count.
    EXPECT_TRUE(layout.resembles(Layout(draw("A = ColorBeton Blue 2\n.......\n....AAA\n....AAA"))));
    // Two corner holes and three more blocks make exactly five differing cells, the most that
    // still counts as alike.
    EXPECT_TRUE(layout.resembles(Layout(draw("A = ColorBeton Red\n#.....#\nAAA....\nAAAAAA."))));
    // One block more than above: 2 holes + 1 + 3 blocks = 6 cells, one too many.
    EXPECT_FALSE(layout.resembles(Layout(draw("A = ColorBeton Red\n#.....#\nAAAA...\nAAAAAA."))));
    // Every cell matches, but the block is of another kind. Only a change of colour is forgiven.
    EXPECT_FALSE(layout.resembles(Layout(draw("A = Beton\n.......\nAAA....\nAAA...."))));
}

// Thirty real levels are followed by a hundred copies of level 1, so repeats start at 31 and
// whatever level 1 lacks stays away long enough to be missed.
TEST_F(CampaignTest, RepetitionAndLongAbsencesAreFaults) {
    const std::vector<Blueprint> originals = shipped();
    std::vector<Blueprint> levels(originals.begin(), originals.begin() + 30);
    for (int number = 31; number <= 130; ++number) {
        levels.push_back(originals[0]);
        levels.back().number = number;
        completeDraft(levels.back());
    }
    const std::vector<std::string> faults = findCampaignFaults(levels);
    for (const char* fault : {"Level 31: it has the layout of level 1", "Level 32: it has the shape or the aims",
                              "Level 108: the motif", "Level 110: Beton has not appeared", "Level 114: portals",
                              "Level 126: spawns", "board shapes", "lacks Wall"}) {
        // Each text has to occur in some fault; further faults do not fail the test.
        EXPECT_THAT(faults, Contains(HasSubstr(fault)));
    }
}

TEST_F(CampaignTest, TheCurveEasesIntoItsFirstWave) {
    for (int number = 1; number <= levelCount(); ++number) {
        const Band band = bandOf(number);
        EXPECT_TRUE(band.low <= band.target && band.target <= band.high) << number;
    }
    // The target of a level just past the run-in serves as the floor for the run-in's ordinary
    // levels.
    const int firstWave = bandOf(kLastRunInLevel + 2).target;
    // The ceiling starts at 100 and drops to the target of each level compared, so targets may
    // stay equal or fall but not rise.
    int previous = 100;
    for (int number = kPersonHeldLevels + 1; number <= kLastRunInLevel; ++number) {
        // Hard and gentle levels are left out and do not move the ceiling; otherwise one hard
        // level would force all later ones down to its target.
        if (!isHard(number) && !bandOf(number).isGentle()) {
            EXPECT_LE(bandOf(number).target, previous) << number;
            EXPECT_GE(bandOf(number).target, firstWave) << number;
            previous = bandOf(number).target;
        }
    }
    // Each hard level is harder than the last, down to those of the waves.
    const std::span<const int> hard = GeneratedScore::HardLevels();
    // The comparisons below need two hard levels inside the run-in and a third after it. A lower
    // target means a harder level.
    ASSERT_TRUE(isRunIn(hard[0]) && isRunIn(hard[1]) && !isRunIn(hard[2]));
    EXPECT_GT(bandOf(hard[0]).target, bandOf(hard[1]).target);
    EXPECT_GT(bandOf(hard[1]).target, bandOf(hard[2]).target);
}

TEST_F(CampaignTest, TuningHoldsOnFreshSeedsAndAnUnwinnableLevelIsNamed) {
    Blueprint level = draw("aims Red 22\n.....\n.....\n.....\n.....\n.....", 40);
    // An ASSERT, since the next check measures the level with the moves that tuning gave it.
    ASSERT_EQ(tune(level, kFewestMoves, kMostMoves), Fit::Good);
    EXPECT_TRUE(bandOf(level.number).contains(measure({toJSON(level)}, kFirstFreshSeries, 60, 1).front().winRate));

    // Only the aim changes, to far more reds than the moves can yield, so even kMostMoves leaves
    // the level too hard.
    level.aims.front().quantity = 999;
    EXPECT_THAT(findUnwinnable({toJSON(level)}, 1), ElementsAre(HasSubstr("Level 40: the solver wins none")));
    EXPECT_EQ(tune(level, kFewestMoves, kMostMoves), Fit::TooHard);
    // Two reds can go in a single tap, so even kFewestMoves is too generous.
    level.aims.front().quantity = 2;
    EXPECT_EQ(tune(level, kFewestMoves, kMostMoves), Fit::TooEasy);
}

TEST_F(CampaignTest, TheFirstLevelsGetTheMovesThatAPersonNeeds) {
    Blueprint level = draw("aims Red 25 Blue 25\n......\n......\n......\n......\n......\n......", 25);
    ASSERT_EQ(tune(level, kFewestMoves, kMostMoves), Fit::Good);
    const Result fresh = measure({toJSON(level)}, kFirstFreshSeries, 100, 1).front();
    EXPECT_GE(fresh.personRate, kLeastPersonRate);
    // The modelled person wins less often than the solver, so the two rates must not be swapped in
    // a check.
    EXPECT_GT(fresh.winRate, fresh.personRate);
    EXPECT_THAT(findTooHardForPeople({toJSON(level)}, 1), IsEmpty());

    // Without the moves that the person needed: the solver still wins most games, a person too few.
    setMoves(level, level.moves - 6);
    // The solver passes the very limit that the person misses below, so the fault comes from the
    // person's rate alone.
    EXPECT_GE(measure({toJSON(level)}, kFirstFreshSeries, 100, 1).front().winRate, kLeastPersonRate);
    EXPECT_THAT(findTooHardForPeople({toJSON(level)}, 1), ElementsAre(HasSubstr("Level 25: a person wins only")));
    EXPECT_THAT(findCurveFaults(measure({toJSON(level)}, kFirstFreshSeries, 100, 1)),
                Contains(HasSubstr("Level 25: a person wins only")));
    // Later levels are for the solver alone.
    level.number = kPersonHeldLevels + 1;
    // The level is otherwise unchanged and still short of moves; its number alone takes it out of
    // the check.
    EXPECT_THAT(findTooHardForPeople({toJSON(level)}, 1), IsEmpty());
}

TEST_F(CampaignTest, TheDrawnLevelsShipAsTheyAreDrawn) {
    const std::vector<Blueprint> levels = shipped();
    for (const char* file : {"opening.txt", "introductions.txt", "redrawn.txt"}) {
        for (const Drawing& drawing : readDrawings(sourceDir() / "tools/levels/designs" / file)) {
            Blueprint level = readDrawnLevel(drawing);
            // Level numbers start at 1 and the vector at 0. A number beyond the campaign makes
            // at() throw.
            const Blueprint& made = levels.at(level.number - 1);
            completeDraft(level);
            // Moves and stars are taken from the built level, so they are not compared; everything
            // else has to follow from the drawing.
            level.moves = made.moves;
            level.stars = made.stars;
            // The drawn level goes through JSON and back first, as the built one was read from
            // JSON too.
            EXPECT_EQ(toJSON(readBlueprint(toJSON(level))).ToString(), toJSON(made).ToString()) << drawing.place;
        }
    }
}

TEST_F(CampaignTest, TheGameReadsEveryBuiltLevelWithoutSkippingAnything) {
    const std::vector<ExtendedLevelInfo> levels =
        loadShippedLevels(parseLevelNumbers(fmt::format("1-{}", levelCount())));
    // The range follows levelCount() but this number is fixed, so a campaign of another length
    // needs it changed.
    EXPECT_EQ(levels.size(), 1560u);
    EXPECT_THAT(logText(), testing::Not(HasSubstr("skipped")));
}

} // namespace
} // namespace zovav::levels
