/*
 * Checks without a screen that the lessons agree with the boards of their levels, in one test per
 * lesson. For each seed a new game is made from the level, the cells that the lesson talks about
 * are compared with `kSubjects`, and one cell of the figure is tapped or struck with the booster.
 * If the lesson ends on a special fruit, that fruit is then looked for and tapped as well. The
 * game must still be in play at the end.
 */
#include "match3/solver/BoardText.h"
#include "match3/solver/HeadlessGame.h"
#include "match3/solver/LevelFiles.h"
#include "support/AppTest.h"
#include "tutorials/level/LevelLessons.h"

namespace zovav {
namespace {

using testing::HasSubstr;

// The seed picks the board and also the cell to tap, so the cells take turns: in a figure of
// three, seeds 0, 3 and so on up to 39 tap the first cell 14 times, and the other two get 13 taps
// each.
constexpr int kSeeds = 40;

/// What a lesson talks about, as `describeCell` names it: the special fruit that it makes, else what lies in the cells
/// that it leaves lit, else in those to tap.
const std::map<int, std::string> kSubjects{{1, "R"},
                                           {2, "Line"},
                                           {3, "Bomb"},
                                           {4, "Super"},
                                           {5, "e"},
                                           {6, "Collect2"},
                                           {9, "MoveDown1"},
                                           {10, "MoveDown1"},
                                           {11, "GiantMoveDown"},
                                           {13, "V"},
                                           {15, "Jelly"},
                                           {21, "Beton"},
                                           {31, "DirectFruitCreator"},
                                           {41, "AnyColorFruit"},
                                           {51, "Shell2"},
                                           {61, "Chocolate"},
                                           {71, "RedBeton"},
                                           {81, "RockFruit"},
                                           {91, "MultiCake"},
                                           {101, "UnknownColorFruit"},
                                           {121, "Grate"},
                                           {141, "RockMulti3"},
                                           {161, "BlackShell3"},
                                           {181, "UnknownColorLayer"},
                                           {201, "ShellTwo3"},
                                           {241, "RockBeton"},
                                           {281, "ColorBottles"},
                                           {321, "JellyCreator"},
                                           {351, "FruitBee"},
                                           {401, "Diamond1"},
                                           {451, "MonoColorBottles"},
                                           {501, "CatTree2"},
                                           {551, "Collect2Creator"},
                                           {601, "ShellThree4"},
                                           {651, "DarkJellyFruit"},
                                           {701, "HiddenAnimal2"},
                                           {751, "AllColorPotion"},
                                           {801, "BirdCreator"},
                                           {851, "ColorFiller"},
                                           {901, "FindSuper3"},
                                           {951, "DetonatedBarrier5"},
                                           {1001, "WallLayer"},
                                           {1101, "MultiCake9"},
                                           {1201, "CellCover"},
                                           {1301, "Climber"},
                                           {1401, "GiantMoveDown9"},
                                           {1501, "FilledCaseLayer"}};

// The parameter is the level's number, which is also the key into `kSubjects`. The static helpers
// can read it because `GetParam` is static too.
class TutorialBoardsTest : public AppTest, public testing::WithParamInterface<int> {
protected:
    // A part of the description is enough: `MultiCake` for level 91 would accept `MultiCake9` too,
    // while level 1101 insists on the 9. A new lesson needs its own entry, since `at` throws for a
    // missing key. Parts of an object that spans several cells are passed over.
    static void expectSubjectAt(const HeadlessGame& game, Point point) {
        const Cell& cell = game.table().at(point);
        if (!cell.isMultiCellPart()) {
            EXPECT_THAT(describeCell(cell), HasSubstr(kSubjects.at(GetParam()))) << point;
        }
    }

    // A point that no move is clicked at gives an empty list, so the comparison with the figure
    // fails with a message and the end iterator is not followed.
    static std::vector<Point> groupAt(const HeadlessGame& game, Point point) {
        const std::vector<GameMove>& moves = game.core().findMoves.moves();
        const auto move = std::ranges::find(moves, point, &GameMove::clickPoint);
        // The round brackets matter: with braces the vector would hold the two iterators instead
        // of the points between them.
        return move == moves.end() ? std::vector<Point>() : std::vector(move->detonate.begin(), move->detonate.end());
    }
};

TEST_P(TutorialBoardsTest, TheLessonFitsItsLevelOnEverySeed) {
    const LevelLesson* lesson = LevelSceneTutorials::find(GetParam());
    ASSERT_NE(lesson, nullptr);
    // A booster step is looked for only at the front and a special fruit step only at the back;
    // each pointer is null if the lesson has no such step there.
    const auto* booster = std::get_if<BoosterStep>(&lesson->steps.front());
    const auto* special = std::get_if<SpecialFruitStep>(&lesson->steps.back());
    // After a leading booster the board step is the last one, otherwise the first. `std::get`
    // throws if the step found there is of another kind.
    const BoardStep& step = std::get<BoardStep>(booster ? lesson->steps.back() : lesson->steps.front());
    const ExtendedLevelInfo level = loadShippedLevels({GetParam()}).front();

    // Stops at the first seed that fails, so the report shows one board and not forty.
    for (int seed = 0; seed < kSeeds && !HasFailure(); ++seed) {
        HeadlessGame game(level, seed);
        SCOPED_TRACE(describeBoard(game.table()));
        // The figure must not be empty, or the remainder would divide by zero.
        const Point tapped = step.figure[seed % step.figure.size()];
        // A special fruit does not exist until the tap has made it, so those lessons have their
        // subject checked further down.
        if (!special) {
            std::ranges::for_each(step.open.empty() ? step.figure : step.open,
                                  [&](Point point) { expectSubjectAt(game, point); });
        }
        if (booster) {
            game.useBooster(booster->booster, tapped);
        } else {
            // Must hold before the tap, which changes the board: the group under the tapped cell
            // is the figure exactly, no cell more or less.
            EXPECT_THAT(groupAt(game, tapped), testing::UnorderedElementsAreArray(step.figure));
            game.tap(tapped);
        }
        if (special) {
            // The fruit appears in the tapped column, so the candidates need one entry for each
            // column of the figure. In level 2 a tap at (1, 3) leads to (1, 1), and one at (2, 3)
            // to (2, 2).
            const Point made = *std::ranges::find(special->candidates, tapped.x, &Point::x);
            expectSubjectAt(game, made);
            game.tap(made);
        }
        // Following the lesson must neither win nor lose the level.
        EXPECT_EQ(game.outcome(), HeadlessGame::Outcome::Playing);
    }
}

std::vector<int> tutorialLevels() {
    const std::span<const LevelLesson> lessons = LevelSceneTutorials::all();
    std::vector<int> numbers;
    numbers.reserve(lessons.size());
    for (const LevelLesson& lesson : lessons) {
        numbers.push_back(lesson.level);
    }
    return numbers;
}

// The level's number becomes the end of the test's name, such as `/2` for level 2. GoogleTest
// refuses duplicate names, so two lessons cannot share a level.
INSTANTIATE_TEST_SUITE_P(Shipped, TutorialBoardsTest, testing::ValuesIn(tutorialLevels()),
                         testing::PrintToStringParamName());

} // namespace
} // namespace zovav
