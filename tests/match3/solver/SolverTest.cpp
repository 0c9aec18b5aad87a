/*
 * Tests the solver from the score of a single move up to batches of whole games. The strategy
 * scores the statistics of a move, SolverAlgorithm picks a move by it, and the runners repeat that
 * until a game ends. Most levels are full boards of one colour, where the number of fruits each
 * move takes is known and the results can be worked out by hand. Runs that depend on chance fix
 * their seeds.
 */
#include "framework/core/EachSecond.h"
#include "match3/engine/board/FruitIds.h"
#include "match3/engine/registry/FeatureManager.h"
#include "match3/solver/ConsoleSolver.h"
#include "match3/solver/HeadlessGame.h"
#include "match3/solver/SolverApi.h"
#include "match3/solver/SolverBatch.h"
#include "match3/solver/SolverStrategy.h"
#include "support/AppTest.h"

namespace zovav {
namespace {

using testing::ElementsAre;
using testing::Field;

/// A full 5 x 5 board.
std::string levelText(int moves, std::string_view colors, int reds, std::string_view members = "") {
    return fmt::format(R"({{"score": [1,2,3], "moves": {}, "fruits": [{}], "size": [5,5], {}
        "table": [[1,1,1,1,1],[1,1,1,1,1],[1,1,1,1,1],[1,1,1,1,1],[1,1,1,1,1]],
        "tasks": {{"maxActive": 1, "list": [{{"task": "AimFruits", "taskTag": "Red", "quantity": {}}}]}}}})",
                       moves, colors, members, reds);
}

ExtendedLevelInfo level(int moves, std::string_view colors, int reds, std::string_view members = "") {
    return SolverApi::readLevel(levelText(moves, colors, reds, members), LevelAssistanceType::None);
}

constexpr const char* kRed = R"("Red")";
constexpr const char* kThreeColors = R"("Red","Green","Blue")";

class SolverTest : public AppTest {
protected:
    // Must stay above solver_, which is built from it: members are initialized in the order of
    // their declaration.
    std::shared_ptr<const BaseSolverStrategy> strategy_ = std::make_shared<BasicStrategy>();
    SolverAlgorithm solver_{strategy_};
};

TEST_F(SolverTest, TheStrategyWeighsEveryKindOfOutcome) {
    const FeatureManager& registry = FeatureManager::Instance();
    const AimInfo* jelly = TaskType::find("Jelly");
    const auto combination = [](std::initializer_list<int> types) {
        Figure figure;
        for (int type : types) {
            // Uses the size so far as x, so the pieces land side by side on cells of their own.
            figure.addPoint({figure.size(), 0}, type);
        }
        return figure;
    };
    using Type = StandartFruitType;
    // Each case sets only the statistics it is about and leaves the others at their defaults. In
    // the first, three steps towards the jelly aim give 2.7 and finishing its order 27.5, together
    // 30.2. Moving away from an aim costs nothing, and a finished level scores exactly 100000 with
    // no aim progress added.
    const std::pair<SolverMoveStatistics, float> cases[] = {
        {{.aimStats = {{jelly, 3}}, .finishedOrders = {jelly}}, 2 * 3 * 0.45f + 55 * 0.5f},
        {{.aimStats = {{jelly, -3}}}, 0},
        {{.aimStats = {{jelly, 3}}, .allFinished = true}, 100000},
        {{.fruitCreated = {{Type::Bomb, 2}, {Type::Super, 1}, {Type::XFour, 1}}}, 11.5f},
        {{.layersStats = {{registry.getLayerId("Chocolate"), 1, 2}}}, -1},
        {{.layerFruitStats = {{*registry.fruitTypeMapping.getValue("BlackShell"), 1, 1, 0, 2}}}, -45},
        {{.solverStats = {{"MoveDown1", MoveDownStats{4, 1}}, {"ColorFiller", ColorFillerStats{3}}}}, 2 + 2.2f + 3},
        {{.solverStats = {{"BreakingCollect", BreakingCollectStats{2}}, {"Jelly", MoveDownStats{0, 1}}}}, 5},
        {{.timersRemaining = {1, 11}}, -10},
        {{.normalFiguresStats = {{4, 2}, {6, 1}, {30, 1}}}, 2.9f},
        {{.specialMultipleFruitFigures = {combination({Type::Super, Type::Line, Type::Line})}}, 1.5f},
        {{.specialMultipleFruitFigures = {combination({Type::Super, Type::Bomb}),
                                          combination({Type::Bomb, Type::Line})}},
         4.8f},
    };
    for (const auto& [stats, score] : cases) {
        EXPECT_NEAR(strategy_->getMoveScore(stats), score, 1e-4f);
    }
}

TEST_F(SolverTest, ItPrefersTheAimAndAvoidsLosingMoves) {
    // The bottom row holds the only five reds on a green board, and red is the aim.
    const HeadlessGame game(level(9, R"("Green")", 9, R"("predefinedFruits": [[[0,0],["Red"]],[[1,0],["Red"]],
                                                           [[2,0],["Red"]],[[3,0],["Red"]],[[4,0],["Red"]]],)"),
                            0);
    VevidOrare3Core& core = game.core();
    EXPECT_EQ(solver_.getNextMove(core)->clickPoint.y, 0);

    // The hook holds this by reference, so changing it later moves the limit without a new hook.
    int losingRows = 1;
    // Calls the game lost whenever the tapped row lies below the limit. The solver meets this
    // while trying out moves, before any is really played.
    core.algorithm.hooks.hooksBeforeAnimationStart.emplace_back([&](int) {
        if (core.click.lastClickPoint().y < losingRows) {
            core.solver.solverForceLose();
        }
    });
    EXPECT_GT(solver_.getNextMove(core)->clickPoint.y, 0);
    // All five rows now lose, so there is no move left to return.
    losingRows = 5;
    EXPECT_FALSE(solver_.getNextMove(core));
}

// Plays each game twice from one seed, once with the default search and once with the one that
// tries every candidate. The tables are compared after each tap, because one different choice
// would change all that follows. The aim of 999 reds keeps the games going through their moves,
// and the extra layers vary the boards.
TEST_F(SolverTest, SharedSimulationsPlayTheSameGames) {
    const ExtendedLevelInfo mixed = level(15, kThreeColors, 999, R"("chocolate": [[[0,0],1]], "jelly": [[[2,2],2]],
        "moveDown1": {"max_on_table": 2, "on_start": 1}, "moveDownLayer": [[[3,0],1]],)");
    const SolverAlgorithm thorough(strategy_, SolverAlgorithm::Search::EveryCandidate);
    for (int seed = 0; seed < 8; ++seed) {
        HeadlessGame quick(mixed, seed);
        HeadlessGame slow(mixed, seed);
        while (quick.outcome() == HeadlessGame::Outcome::Playing) {
            quick.tap(solver_.getNextMove(quick.core())->clickPoint);
            slow.tap(thorough.getNextMove(slow.core())->clickPoint);
            ASSERT_EQ(quick.core().serializeTable(), slow.core().serializeTable());
        }
    }
}

TEST_F(SolverTest, ARunReportsTheMovesBeforeTheWinningOne) {
    // The first move takes all 25 fruits, and each later one 24.
    EXPECT_EQ(ConsoleSolver(level(1, kRed, 25)).solve(solver_, 0).moves, 0);
    // Needs a second move, as the first takes 25 of the 26 reds. The run goes on past the single
    // move that the level allows.
    EXPECT_EQ(ConsoleSolver(level(1, kRed, 26)).solve(solver_, 0).moves, 1);
    // A limit of 1 or 0 given to ConsoleSolver stops the run before that second move. 200 is what
    // a run that does not win reports, as in the level without reds below.
    EXPECT_EQ(ConsoleSolver(level(1, kRed, 26), 1).solve(solver_, 0).moves, 200);
    EXPECT_EQ(ConsoleSolver(level(1, kRed, 26), 0).solve(solver_, 0).moves, 200);
    EXPECT_EQ(ConsoleSolver(level(1, R"("Green")", 1)).solve(solver_, 0).moves, 200);
}

TEST_F(SolverTest, OverlappingRunsKeepTheirOwnCountsAndGiveTheFrameBack) {
    std::vector<SolverLevelResult> won;
    std::vector<SolverLevelResult> lost;
    const auto start = [](int runs, const std::string& text, std::vector<SolverLevelResult>& results) {
        SolverApi::solverLevelMultiple(text, runs, LevelAssistanceType::None, SolverStrategyName::BasicStrategy,
                                       [&results](const auto& all) { results = all; });
    };
    // The run that cannot win starts first yet ends last. Had the two shared their counts or
    // callbacks, the results would be mixed up.
    start(1, levelText(1, R"("Green")", 1), lost);
    start(2, levelText(1, kRed, 26), won);

    runFrames(5);
    EXPECT_THAT(won, ElementsAre(Field(&SolverLevelResult::moves, 1), Field(&SolverLevelResult::moves, 1)));
    // Still unfinished after five frames, which shows that a long run is spread over frames and
    // does not hold one up until it ends.
    EXPECT_TRUE(lost.empty());
    runFrames(20);
    EXPECT_THAT(lost, ElementsAre(Field(&SolverLevelResult::moves, 200)));
}

TEST_F(SolverTest, TheInteractiveInputPlaysOneMoveEverySecondAndAHalf) {
    ConsoleAnimation animation;
    const auto game = VevidOrare3Core::createGame(level(3, kThreeColors, 999), {}, 0);
    const auto input = ConsoleSolver::getInteractiveInput(strategy_);
    game->gameRunner.setAnimation(animation);
    game->input.setUserInput(*input);
    game->startGame();
    game->gameRunner.startGame();

    // Moves come at 1.5, 3.0 and 4.5 seconds. The checks at 1.4, 1.6 and 4.7 seconds therefore see
    // 3, 2 and 0 moves left.
    runSeconds(1.4f);
    EXPECT_EQ(game->gameStatus.moves(), 3);
    runSeconds(0.2f);
    EXPECT_EQ(game->gameStatus.moves(), 2);
    runSeconds(3.1f);
    EXPECT_EQ(game->gameStatus.moves(), 0);
    EXPECT_FALSE(input->result()->isWin());
}

TEST_F(SolverTest, ABatchDependsOnItsSeedButNotOnItsThreads) {
    const std::vector levels{level(6, kThreeColors, 22), level(2, kRed, 26), level(1, kRed, 26)};
    const auto winsWith = [&](int jobs) {
        std::vector<int> wins;
        // Results are appended without a lock, so the batch has to call back one at a time and in
        // the order of the levels, whatever the number of jobs.
        const SolverBatch batch{20, 7, jobs, [&](const LevelWins& result) { wins.push_back(result.wins); }};
        batch.solve(levels);
        return wins;
    };
    const std::vector<int> wins = winsWith(1);
    // Only the first level depends on luck, so it is the one that would show a change of seed
    // between threads. The second always wins with 25 + 24 reds against 26, and the third never
    // does with 25.
    EXPECT_THAT(wins, ElementsAre(testing::AllOf(testing::Gt(0), testing::Lt(20)), 20, 0));
    EXPECT_EQ(winsWith(4), wins);
}

} // namespace
} // namespace zovav
