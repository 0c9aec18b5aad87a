/*
 * Follows a game through its taps: what is announced and in which order, when it is won or lost,
 * and how hints, shuffles, aims and score behave. Tests about order use Screen, which takes the
 * place of display and pointer, logs events, and lets a plan end only when the test calls endPlan.
 * The others use HeadlessGame, where a tap needs no such call, and read the outcome, the aims left
 * or the planned changes.
 */
#include "match3/engine/BoardPicture.h"
#include "match3/engine/ShuffleMatch3Input.h"
#include "match3/engine/plan/CoreStates.h"
#include "support/AppTest.h"

#include <set>

namespace zovav {
namespace {

using testing::ElementsAre;
using Outcome = HeadlessGame::Outcome;
using GameRunnerTest = AppTest;

// Replaces the usual aim of 99 reds with one that a single pair fulfils.
constexpr const char* kTwoReds =
    R"("tasks": {"maxActive": 1, "list": [{"task": "AimFruits", "taskTag": "Red", "quantity": 2}]})";

/// A screen and a pointer that write down what the rules tell them. Its plans end when the test says so.
class Screen : public AnimationInterface, public ShuffleMatch3Input {
public:
    explicit Screen(const JSONObject& level, std::uint64_t seed = 0)
        : game(VevidOrare3Core::createGame(prepareLevel(level), {}, seed)) {
        // Attached before the game starts: endPlan is empty until the game hands over its
        // callback, and calling an empty function throws.
        game->gameRunner.setAnimation(*this);
        game->input.setUserInput(*this);
        const std::pair<Signal<>*, const char*> signals[] = {{&signalAnimationStarted, "started"},
                                                             {&signalAnimationFinished, "finished"},
                                                             {&game->signalClick, "click"},
                                                             {&game->signalWin, "win"},
                                                             {&game->signalLose, "lose"}};
        for (const auto& [signal, name] : signals) {
            // The handlers keep `this`, so a Screen has to stay where it was built.
            signal->add(nullptr, [this, name = name] { events_.push_back(name); });
        }
        // As a level scene does: the board fills, then the game starts.
        game->startGame();
        endPlan();
        game->gameRunner.startGame();
        // The opening's own events are dropped, so a test sees only what its taps cause.
        events_.clear();
    }

    // Empties the log as well, so each expectation covers just the time since the previous call.
    std::vector<std::string> takeEvents() { return std::exchange(events_, {}); }

    std::unique_ptr<VevidOrare3Core> game;
    std::function<void()> endPlan;
    // The hint and the combos are those last reported, while shakes gathers all since the screen
    // was built.
    std::optional<GameMove> hint;
    std::vector<HighlightFigureInfo> combos;
    std::vector<ShowBlockedCellInfo> shakes;

private:
    void setAnimationEndCallback(std::function<void()> callback) override { endPlan = std::move(callback); }
    void startAnimation() override { events_.push_back("play"); }
    void showHint() override { events_.push_back("hint"); }
    void setHintInfo(const std::optional<GameMove>& move) override { hint = move; }
    void setCombosInfo(std::vector<HighlightFigureInfo> figures) override { combos = std::move(figures); }
    void showBlockedCell(const ShowBlockedCellInfo& info) override { shakes.push_back(info); }
    void startTrackingTouch() override { events_.push_back("input on"); }
    void stopTrackingTouch() override { events_.push_back("input off"); }

    std::vector<std::string> events_;
};

TEST_F(GameRunnerTest, WinAndLossAreDecidedWhenThePlanHasPlayed) {
    Screen screen(levelFrom({"GGB", "YYB", "RRV"}, fmt::format(R"("moves": 2, {})", kTwoReds)));
    VevidOrare3Core& game = *screen.game;

    // The first of two moves takes the green pair. The plan has started before the click itself is
    // announced.
    game.input.click({0, 2});
    EXPECT_THAT(screen.takeEvents(), ElementsAre("started", "play", "click"));
    screen.endPlan();
    EXPECT_THAT(screen.takeEvents(), ElementsAre("finished", "hint"));

    // The second move takes the yellow pair and no red, so the moves run out with the aim open.
    // The loss comes after `finished`, not with the tap.
    game.input.click({0, 1});
    screen.endPlan();
    EXPECT_THAT(screen.takeEvents(), ElementsAre("started", "play", "click", "finished", "input off", "lose"));
    EXPECT_FALSE(game.click.click({0, 0}));

    // One more move reopens the lost game. The tap on the reds spends it and meets the aim at
    // once, and the win counts although no move is left.
    game.gameRunner.addAdditionalMoves(1);
    game.input.click({0, 0});
    screen.endPlan();
    EXPECT_THAT(screen.takeEvents(),
                ElementsAre("input on", "started", "play", "click", "finished", "input off", "win"));
}

TEST_F(GameRunnerTest, TapsAreDroppedWhileARunIsOpen) {
    Screen screen(levelFrom({"RR", "GG"}));
    // The run stays open until finish(), so the tap between the two arrives while it is active and
    // costs no move.
    SingleDetonation run = screen.game->detonation.createDetonation(SingleDetonationMode::SystemInitiated);
    screen.game->input.click({0, 0});
    run.finish();
    EXPECT_EQ(screen.game->gameStatus.moves(), 10);
    EXPECT_THAT(logText(), testing::HasSubstr("[Core_Input] prevent double click"));
}

TEST_F(GameRunnerTest, ATapThatFindsNothingShakesWhatIsThere) {
    using Shake = ShowBlockedCellInfo::AnimationType;
    Screen screen(levelFrom({"??YP", "??GP", ".RBV"}, R"("multiCake": [[[[0,1],[1,1],[0,2],[1,2]],2]],
                                                       "jelly": [[[2,1],1]])"));
    // In turn: a single fruit, a single fruit on jelly, an empty cell, a cake and a point off the
    // board. The empty cell and the outside point shake nothing, so five taps give three shakes.
    for (Point point : {Point{1, 0}, {2, 1}, {0, 0}, {1, 2}, {9, 9}}) {
        screen.game->input.click(point);
    }
    ASSERT_EQ(screen.shakes.size(), 3u);
    EXPECT_EQ(screen.shakes[0].animationType, Shake::Fruit);
    EXPECT_EQ(screen.shakes[1].animationType, Shake::FruitAndLayer);
    EXPECT_EQ(screen.shakes[2].animationType, Shake::Layer);
    // The tap hit one cell of the cake, but all four cells it covers shake.
    EXPECT_EQ(screen.shakes[2].points.size(), 4u);
    EXPECT_EQ(screen.game->gameStatus.moves(), 10);
}

// Columns 0 and 2 each hold three alike, column 1 only a pair, so the hint may fall in either of
// the two but never in column 1. The bomb and the line fruit side by side are the one combo.
TEST_F(GameRunnerTest, TheHintIsAnyCellOfALargestFigure) {
    std::set<int> hintedColumns;
    for (int seed = 0; seed < 30; ++seed) {
        const Screen screen(levelFrom({"RYG*", "RYG-", "RBGV"}), seed);
        hintedColumns.insert(screen.hint->clickPoint.x);
        ASSERT_EQ(screen.combos.size(), 1u);
        EXPECT_EQ(screen.combos[0].fruitIds.size(), 2u);
    }
    EXPECT_THAT(hintedColumns, ElementsAre(0, 2));
}

TEST_F(GameRunnerTest, ABoardWithoutFiguresIsShuffled) {
    // A single try succeeds about two times in three; ten tries of one permutation would often lose.
    for (int seed = 0; seed < 30; ++seed) {
        // No two neighbours match at the start, so without a shuffle there would be no move. The
        // grate covers the Y at the bottom right.
        const HeadlessGame game(levelFrom({"RGO", "GRY"}, R"("grate": [[[2,0],1]])"), seed);
        EXPECT_EQ(game.outcome(), Outcome::Playing);
        EXPECT_FALSE(game.core().findMoves.moves().empty());
        const BoardPicture board = pictureOf(game.table());
        // A shuffle only moves fruits: the same six letters remain, and the one behind the grate
        // keeps its place.
        EXPECT_TRUE(std::ranges::is_permutation(board[0] + board[1], std::string("RGOGRY")));
        EXPECT_EQ(board[1][2], 'Y');
    }
}

TEST_F(GameRunnerTest, ADeadBoardLosesOnlyALevelThatIsNotWon) {
    HeadlessGame lost(levelFrom({"RRGB"}));
    // A board of one row gets no new fruits, so green and blue are left with no pair to tap. The
    // same tap ends in a win below, where two reds were all that was asked.
    lost.tap({0, 0});
    EXPECT_EQ(lost.outcome(), Outcome::NoMoves);
    EXPECT_EQ(pictureOf(lost.table()), BoardPicture{"..GB"});

    HeadlessGame won(levelFrom({"RRGB"}, kTwoReds));
    won.tap({0, 0});
    EXPECT_EQ(won.outcome(), Outcome::Win);
    won.playBonus();
    EXPECT_EQ(won.outcome(), Outcome::Win);
}

TEST_F(GameRunnerTest, AFinishedAimHandsItsSlotToTheNext) {
    HeadlessGame game(levelFrom({"BBY", "GGY", "RRR"}, R"("tasks": {"maxActive": 2, "list": [
        {"task": "AimFruits", "taskTag": "Red", "quantity": 2}, {"task": "AimFruits", "taskTag": "Green", "quantity": 2},
        {"task": "AimFruits", "taskTag": "Blue", "quantity": 2}]})"));
    // Two aims may be active at once, so blue, the third, is still pending and this blue pair does
    // not count.
    game.tap({0, 2});
    EXPECT_THAT(game.aimsLeft(), ElementsAre(2, 2, 2)) << "a pending aim collects nothing";

    game.tap({0, 0});
    EXPECT_THAT(game.aimsLeft(), ElementsAre(0, 2, 2));
    const std::vector<StateChange> collected = game.planned(CoreStates::AimCollect);
    // Three reds burst but only the two still wanted are collected.
    ASSERT_EQ(collected.size(), 2u);
    EXPECT_EQ(collected[0].duration, 300 + 3 * 33);

    const StateChange hide = game.planned(CoreStates::AimHide).at(0);
    const StateChange show = game.planned(CoreStates::AimShow).at(0);
    EXPECT_EQ(show.startTime, hide.startTime + 600);
    // Blue comes up in slot 0, which red has just left, and not in a slot of its own.
    EXPECT_EQ(show.argumentAs<AimsTaskInfo>()->slotId, 0);
    EXPECT_EQ(show.argumentAs<AimsTaskInfo>()->aimPart->getIconName(), "AimFruits_6");
}

TEST_F(GameRunnerTest, AnAimWaitsForTheOneItDependsOn) {
    HeadlessGame game(levelFrom({"GG", "RR"}, R"("darkJelly": [[[0,0],1],[[1,0],1]], "tasks": {"maxActive": 2, "list": [
        {"task": "DarkJelly", "quantity": 1}, {"task": "DarkJellyFruit", "quantity": 1}]})"));
    // The first aim has nothing left to collect, yet it is not hidden while the second is open.
    game.tap({0, 0});
    EXPECT_THAT(game.aimsLeft(), ElementsAre(0, 1));
    EXPECT_TRUE(game.planned(CoreStates::AimHide).empty());
}

TEST_F(GameRunnerTest, TheScoreIsCappedAndFinalOnceCalculated) {
    GameStatus status;
    status.addScore(140);
    status.addScore(20);
    // 140 + 20 would be 160; the score stops at 150.
    EXPECT_EQ(status.score(), 150);
    // The calculated score may be lower than the running one, and points added later are ignored.
    status.setScoreToCalculatedScore(90);
    status.addScore(5);
    EXPECT_EQ(status.score(), 90);
}

} // namespace
} // namespace zovav
