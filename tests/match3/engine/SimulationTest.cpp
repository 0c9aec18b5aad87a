/*
 * Checks the solver's dry run of a move: what its statistics report, and that the game is
 * unchanged afterwards. A simulated tap runs the rules in statistics mode, so everything they
 * touch has to be put back, including after an exception. The second test proves this by comparing
 * the game with a twin that has the same level and seed but was never simulated.
 */
#include "match3/engine/BoardPicture.h"
#include "match3/engine/registry/FeatureManager.h"
#include "support/AppTest.h"

namespace zovav {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using SimulationTest = AppTest;

const SolverMoveStatistics& simulate(const HeadlessGame& game, Point tap) {
    return game.core().solver.getMoveStatistics(GameMove(tap, Figure()));
}

TEST_F(SimulationTest, ReportsWhatAMoveWouldDo) {
    const HeadlessGame game(levelFrom({"GGB*", "RRR-", "RRRR", "?YYB"}, R"("beton": [[[0,0],2]],
        "tasks": {"maxActive": 2, "list": [{"task": "AimFruits", "taskTag": "Red", "quantity": 5},
                  {"task": "Beton", "quantity": 1}, {"task": "Jelly", "quantity": 3}]})"));
    const SolverMoveStatistics& stats = simulate(game, {2, 2});

    const AimInfo* fruits = TaskType::find("AimFruits");
    // The tap removes seven reds, but the aim asks for five, so the count stops at 5.
    EXPECT_THAT(stats.aimStats, ElementsAre(FieldsAre(fruits, 5)));
    EXPECT_THAT(stats.finishedOrders, ElementsAre(fruits)) << "although the next aim took its slot";
    EXPECT_FALSE(stats.allFinished);
    // Seven in a group leave a bomb.
    EXPECT_THAT(stats.fruitCreated, ElementsAre(FieldsAre(StandartFruitType::Bomb, 1)));
    EXPECT_THAT(stats.layersStats, ElementsAre(FieldsAre(FeatureManager::Instance().getLayerId("Beton"), 0, 1)));
    // Green and yellow; the fruits that fall in are unknown and form no group.
    EXPECT_THAT(stats.normalFiguresStats, ElementsAre(FieldsAre(2, 2)));
    ASSERT_EQ(stats.specialMultipleFruitFigures.size(), 1u);
    // The new bomb stays at (2,1). Column 3 loses its red, so the line drops to (3,1) and the old
    // bomb to (3,2), and the three touch.
    EXPECT_EQ(stats.specialMultipleFruitFigures[0].size(), 3);
}

TEST_F(SimulationTest, LeavesNoTraceEvenWhenTheRulesThrow) {
    // Red is left out of the fruits, so no random piece can join the nine and the group always
    // makes a super fruit.
    const JSONObject level = levelFrom({"????", "RRR?", "RRR?", "RRR?"}, R"("fruits": ["Green", "Blue", "Yellow"])");
    HeadlessGame untouched(level, 3);
    HeadlessGame game(level, 3);
    VevidOrare3Core& core = game.core();

    bool shouldThrow = false;
    int realTurns = 0;
    core.detonation.addDelayedAction([&] {
        if (shouldThrow) {
            throw std::runtime_error("broken rule");
        }
        // The action runs in simulated turns as well; only those outside statistics mode are
        // counted.
        realTurns += core.solver.isSolverStatisticsMode() ? 0 : 1;
        return true;
    });
    int signals = 0;
    core.signalClick.add(nullptr, [&] { ++signals; });
    core.algorithm.animation().signalAnimationStarted.add(nullptr, [&] { ++signals; });

    simulate(game, {0, 0});
    shouldThrow = true;
    // The exception has to reach the caller, with the state restored on its way out.
    EXPECT_THROW(simulate(game, {0, 0}), std::runtime_error);
    shouldThrow = false;
    EXPECT_EQ(signals, 0);
    EXPECT_EQ(core.fruitCounter.superFruitsCollectedByLevel(), 0);

    game.tap({0, 0});
    untouched.tap({0, 0});
    EXPECT_EQ(realTurns, 1);
    EXPECT_EQ(core.fruitCounter.superFruitsCollectedByLevel(), 1);
    EXPECT_EQ(core.serializeTable(), untouched.core().serializeTable());
    // Cell (0,3) is filled by a new piece, so equal ids and equal tables mean that the simulations
    // used up neither ids nor random numbers.
    EXPECT_EQ(game.table().at({0, 3}).fruit->id, untouched.table().at({0, 3}).fruit->id);
    EXPECT_EQ(game.aimsLeft(), untouched.aimsLeft());
    EXPECT_EQ(game.movesLeft(), 9);
    EXPECT_EQ(game.lastPlan().size(), untouched.lastPlan().size());
}

TEST_F(SimulationTest, TheCopyGivesEveryCellAPieceOfItsOwn) {
    const HeadlessGame game(levelFrom({"RR", "??"}, R"("multiCake": [[[[0,0],[1,0]],3]])"));
    const int cake = FeatureManager::Instance().getLayerId("MultiCake");
    // Both cells of the cake lie under the red pair, so two layers are counted.
    EXPECT_THAT(simulate(game, {0, 1}).layersStats, ElementsAre(FieldsAre(cake, 0, 2)));
    // One cake is shared by two cells. The real cells must still share it, with all 3 layers,
    // after the run on the copy.
    EXPECT_EQ(game.table().at({0, 0}).getMultiLayer(cake), game.table().at({1, 0}).getMultiLayer(cake));
    EXPECT_EQ(game.table().at({0, 0}).getMultiLayer(cake)->layers, 3);
}

} // namespace
} // namespace zovav
