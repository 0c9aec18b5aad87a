/*
 * Runs levels in a headless game and checks the state changes it plans, the statistics its solver
 * gathers and the text it logs. Most tests take a level from a recorded game, tap one cell and ask
 * for the changes planned under a state number. That number is read from the registered feature
 * itself, so a test names a feature and a member instead of a bare number. planned() answers for
 * the latest move, so each tap has to be checked before the next one.
 */
#include "match3/engine/plan/CoreStates.h"
#include "match3/engine/plan/FeatureRecords.h"
#include "match3/features/RandomLevel.h"
#include "match3/features/layers/ColorBottlesFeature.h"
#include "match3/features/layers/ColorFillerFeature.h"
#include "match3/features/layers/Creators.h"
#include "match3/features/movers/MoveDownFeature.h"
#include "match3/solver/BoardText.h"
#include "match3/solver/HeadlessGame.h"
#include "match3/solver/LevelFiles.h"
#include "support/AppTest.h"
#include "support/SourceDir.h"

namespace zovav {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// What recorded games cannot see: the plan, the solver's statistics and the log.
class KindsTest : public AppTest {
protected:
    static JSONObject levelOf(const std::string& recordedGame) {
        const auto file = sourceDir() / "tests/match3/features/games" / (recordedGame + ".json");
        return JSONObject(readTextFile(file)).getObject("level").value();
    }

    template <class Kind>
    static const Kind& kind(std::string_view name) {
        // A wrong name ends in out_of_range and a wrong Kind in bad_cast, so a test stops at the
        // lookup and never works with a null feature.
        for (const KindFeature* feature : allKinds()) {
            if (feature->featureName == name) {
                return dynamic_cast<const Kind&>(*feature);
            }
        }
        throw std::out_of_range(std::string(name));
    }

    static StateChange only(const HeadlessGame& game, int state) {
        const std::vector<StateChange> changes = game.planned(state);
        // EXPECT_EQ does not stop the test. With several changes it reports the failure and goes
        // on with the first; with none, at(0) throws and ends the test.
        EXPECT_EQ(changes.size(), 1) << state;
        return changes.at(0);
    }

    static const SolverMoveStatistics& simulate(HeadlessGame& game, Point tap) {
        // The solver's reference is passed straight on, so callers read what they need within the
        // same expression.
        return game.core().solver.getMoveStatistics(GameMove(tap, Figure()));
    }
};

TEST_F(KindsTest, AllAreRegisteredInOrder) {
    EXPECT_EQ(allKinds().size(), 58);
    // The separators only group digits: 3'01'01 is the plain integer 30101, and 31'03'05 is
    // 310305.
    EXPECT_EQ(kind<StandartLayers>("CellCover").stateRemoveLayer, 3'01'01);
    EXPECT_EQ(kind<ClimberFeature>("Climber").zone, 14);
    EXPECT_EQ(kind<CreatorFeature>("JellyCreator").stateFlyPerformFly, 31'03'05);
    EXPECT_EQ(kind<StandartLayers>("FilledCaseLayer").updateMutableTypeState, 53'02'04);
}

TEST_F(KindsTest, DamagedEntriesAreSkippedAndNameTheirKey) {
    // Each value is wrong for its key in its own way. The jelly cell [0, 9] lies above a board two
    // rows high. The last entry puts a two by two piece at [1, 1], so its upper half would need
    // row 2, which is outside as well.
    const std::pair<const char*, const char*> cases[] = {
        {"beton", R"("many")"},
        {"jelly", "[[[0, 9], 1]]"},
        {"grate", "[[[0, 0], {}]]"},
        {"multiCake", "[[[[-1, 0]], 2]]"},
        {"colorFiller", "[[[[0, 0]], 1]]"},
        {"collect1", "[0.5]"},
        {"fruitBee", R"({"probability": "often", "on_start": true})"},
        {"moveDown1", R"({"on_start": [1]})"},
        {"predefinedFruits", R"([[[2, 0], ["Special", "GiantMoveDown9"]], [[1, 1], ["Special", "GiantMoveDown"]]])"},
    };
    // Red is the only colour, so games on this level start with the same board, and the text of
    // the undamaged one can serve as the reference.
    const JSONObject plain(R"({"size": [3, 2], "table": [[1, 1, 1], [1, 1, 1]], "score": [1, 2, 3], "moves": 5,
        "fruits": ["Red"], "tasks": {"maxActive": 1, "list": [{"task": "Jelly", "quantity": 1}]}})");
    const std::string plainBoard = describeBoard(HeadlessGame(plain).table());

    for (const auto& [key, value] : cases) {
        // The clone keeps one case's damage out of the next.
        const HeadlessGame game(plain.clone().set(key, JSONType::parse(value).value()));
        EXPECT_THAT(logText(), HasSubstr(fmt::format("skipped in \"{}\"", key)));
        EXPECT_EQ(describeBoard(game.table()), plainBoard) << key;
    }
}

TEST_F(KindsTest, PiecesNeverOverlap) {
    // Earlier entries win. The first giant takes columns 0 and 1 of rows 1 and 2, so the second,
    // which needs cell (1, 1), is left out. The first cake holds (3, 0) and (4, 0); the second
    // shares (4, 0) and is dropped whole, which leaves a plain R at (5, 0).
    HeadlessGame game(JSONObject(R"({"size": [6, 3], "score": [1, 2, 3], "moves": 5, "fruits": ["Red"],
        "table": [[1, 1, 1, 1, 1, 1], [1, 1, 1, 1, 1, 1], [1, 1, 1, 1, 1, 1]],
        "predefinedFruits": [[[0, 1], ["Special", "GiantMoveDown"]], [[1, 0], ["Special", "GiantMoveDown"]]],
        "multiCake": [[[[3, 0], [4, 0]], 1], [[[4, 0], [5, 0]], 2]], "moveDown1": {"on_start": 4},
        "tasks": {"maxActive": 1, "list": [{"task": "Jelly", "quantity": 1}]}})"));
    EXPECT_EQ(describeBoard(game.table()), " 2 | part          part MoveDown1 MoveDown1    MoveDown1    MoveDown1\n"
                                           " 1 | GiantMoveDown part R         R            R            R        \n"
                                           " 0 | R             R    R         .+MultiCake1 .+MultiCake1 R        \n"
                                           "     0             1    2         3            4            5        \n");
}

TEST_F(KindsTest, JoinedLayersTellTheirNeighbours) {
    HeadlessGame game(levelOf("cat-tree"));
    const auto sprites = [&] {
        std::vector<MutableLayerSprites> masks;
        for (const StateChange& change : game.planned(kind<StandartLayers>("CatTree").updateMutableTypeState)) {
            masks.push_back(*change.argumentAs<MutableLayerSprites>());
        }
        return masks;
    };
    game.tap({0, 0});
    // ElementsAre checks number and order, so an update for a layer whose neighbours did not
    // change would fail here too.
    EXPECT_THAT(sprites(), ElementsAre(MutableLayerSprites::Sprite_East));
    game.tap({4, 0});
    EXPECT_THAT(sprites(), ElementsAre(MutableLayerSprites::Sprite_West, MutableLayerSprites::Sprite_Alone));
}

TEST_F(KindsTest, CreatedPieceArrivesWithItsFlight) {
    HeadlessGame game(levelOf("collect-creator"));
    game.tap({0, 0});

    const StateChange flight = only(game, kind<CreatorFeature>("Collect2Creator").stateFlyPerformFly);
    EXPECT_EQ(flight.duration, 200);
    EXPECT_EQ(flight.argumentAs<FruitCreator_Task>()->to, Point(4, 0));
    // The last burst in the plan is the one that swaps in the flown piece; it has to begin exactly
    // when the flight ends.
    const StateChange arrival = game.planned(DefaultFruitStates::DetonateNormal).back();
    EXPECT_EQ(arrival.startTime, flight.endTime());
    // The table already holds the result of the whole move, so the piece named in the plan must
    // carry the id that now lies in the target cell.
    EXPECT_EQ(arrival.argumentAs<Default_DetonateInfo>()->replacementFruit->id, game.table().at({4, 0}).fruit->id);
}

TEST_F(KindsTest, FillerShowsItsProgressAndThenTakesOff) {
    const auto& filler = kind<ColorFillerFeature>("ColorFiller");
    HeadlessGame game(levelOf("filler-takes-off"));
    for (const int x : {0, 5, 10}) {
        // The solver tries the move first. Its trial must not touch the game, or the real tap
        // would no longer find its four pieces.
        simulate(game, {x, 0});
        game.tap({x, 0});
        EXPECT_EQ(*only(game, filler.stateMoveProgressBar).argumentAs<int>(), 4);
        EXPECT_EQ(game.planned(CoreStates::CustomAimCollect).size(), 4);
    }
    // The plan still belongs to the third tap, the one that fills the layer, so take-off is timed
    // from that tap's progress bar.
    const StateChange takeOff = only(game, filler.statePerformTakeOff);
    EXPECT_EQ(takeOff.startTime, only(game, filler.stateMoveProgressBar).startTime + 510);
    EXPECT_EQ(takeOff.argumentAs<TakeOffParams>()->direction, ColorFillerDirection::East);
    EXPECT_EQ(takeOff.argumentAs<TakeOffParams>()->texturePoint, Point(16, 0));
}

TEST_F(KindsTest, SuperFruitRaysShakesAndBreaksABottle) {
    const auto& rack = kind<ColorBottlesFeature>("ColorBottles4");
    HeadlessGame game(levelOf("bottles-super-fruit"));
    game.tap({0, 0});

    // The later times are measured from the start of the ray. The bottle shakes 360 after it and
    // is removed at 1188, which is 828 after the shake begins.
    const int start = only(game, rack.createRayState).startTime;
    EXPECT_EQ(only(game, rack.shakeBottleState).startTime, start + 360);
    const StateChange removal = only(game, rack.removeBottleState);
    EXPECT_EQ(removal.startTime, start + 1188);
    EXPECT_EQ(removal.argumentAs<ColorBottlesDetonationInfo>()->color, StandartFruitColor::Blue);
}

TEST_F(KindsTest, ClimbIsPlannedFromTheCellsThatWereLeft) {
    HeadlessGame game(levelOf("climbers"));
    game.tap({2, 0});

    const StateChange climb = only(game, kind<ClimberFeature>("Climber").state);
    // The move is reached through climb, so climb stays a local that outlives the reference.
    const ClimberMoveInfo& move = *climb.argumentAs<ClimberMoveInfo>();
    EXPECT_EQ(move.swappedFruit.point, Point(0, 2));
    ASSERT_EQ(move.climbers.size(), 2);
    EXPECT_EQ(move.climbers[0].point, Point(0, 1));
    // Points in the plan are those before the climb, while the table shows the board after it: the
    // climber planned from (0, 1) is found in (0, 2).
    EXPECT_EQ(move.climbers[0].fruit.id, game.table().at({0, 2}).fruit->id);
    EXPECT_GT(game.lastPlan().back().startTime, climb.endTime());
}

TEST_F(KindsTest, SimulationsReportToTheSolver) {
    HeadlessGame barrier(levelOf("barrier"));
    // FieldsAre matches by position and underscore leaves the first field open, so a field added
    // to the statistics or moved within them has to be followed here.
    EXPECT_THAT(simulate(barrier, {3, 0}).layersStats, ElementsAre(testing::FieldsAre(testing::_, 0, 6)));

    HeadlessGame shells(levelOf("black-shell"));
    EXPECT_THAT(simulate(shells, {3, 0}).layerFruitStats, ElementsAre(testing::FieldsAre(testing::_, 1, 2, 0, 8)));

    HeadlessGame filler(levelOf("filler-waits"));
    // at(0) throws if the solver reported nothing and std::get throws if it reported another kind
    // of statistics, so neither can pass unnoticed.
    EXPECT_EQ(std::get<ColorFillerStats>(simulate(filler, {0, 0}).solverStats.at(0).stats).fruitsCollected, 3);

    HeadlessGame climbers(levelOf("climbers"));
    EXPECT_EQ(std::get<MoveDownStats>(simulate(climbers, {2, 0}).solverStats.at(0).stats).totalHeight, 4);
}

TEST_F(KindsTest, NothingIsCreatedDuringTheBonus) {
    HeadlessGame game(levelOf("jelly-creator"));
    game.playBonus();
    // The lookup by name throws for an unknown feature, so an empty list cannot come from a
    // misspelt name.
    EXPECT_THAT(game.planned(kind<CreatorFeature>("JellyCreator").stateFlyPerformFly), testing::IsEmpty());
}

} // namespace
} // namespace zovav
