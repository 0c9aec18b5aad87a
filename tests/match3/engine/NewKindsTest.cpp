/*
 * Registers two extra kinds, a layer creator and a fruit, with settings that differ from the
 * game's own, and plays small boards to see each setting take effect. Registration goes into the
 * shared FeatureManager and happens once per process, after the standard configuration. The levels
 * then switch the kinds on through their fields "mixer" and "berry", and the results are read as
 * cell descriptions.
 */
#include <mutex>

#include "match3/engine/BoardPicture.h"
#include "match3/engine/registry/FeatureManager.h"
#include "match3/features/Match3Config.h"
#include "match3/features/fruits/AutoCreateFruitsFeature.h"
#include "match3/features/layers/Creators.h"
#include "match3/solver/BoardText.h"
#include "support/AppTest.h"

namespace zovav {
namespace {

using testing::ElementsAre;

/// The settings that a new kind can choose from and that none of the game's own uses.
class NewKindsTest : public AppTest {
protected:
    NewKindsTest() {
        // A fixture is built for each test while the registry outlives them all, so without the
        // flag the second test would add both kinds again.
        static std::once_flag once;
        std::call_once(once, registerKinds);
    }

    // The whole description has to match, so ".+Mixer1" does not count a cell that reads
    // ".+Mixer2".
    static std::size_t countCells(const HeadlessGame& game, std::string_view text) {
        return game.table().findPoints([text](const Cell& cell) { return describeCell(cell) == text; }).size();
    }

private:
    static void registerKinds() {
        constexpr LayerInfo kFixture{
            .blockMovement = true, .blockDetonation = true, .allowFruitBelow = false, .isTopLayer = true};
        Match3Config::init();
        FeatureManager& registry = FeatureManager::Instance();
        registry.addFeature(std::make_unique<LayerCreatorFeature>(StandartLayers::Config{
            .featureName = "Mixer",
            .levelInfoField = "mixer",
            .layerInfo = kFixture,
            .product = "Jelly",
            .noDetonation = true,
            .detonationAdditionalDelay = 70,
            .creation = {.createOnLayer = 3, .stepsBeforeCreation = 3, .quantity = 2, .deleteFruitBelow = true}}));
        registry.addFeature(std::make_unique<AutoCreateFruitsFeature>(AutoCreateFruitsFeature::Config{
            .featureName = "Berry",
            .levelInfoField = "berry",
            .aim = "Collect1",
            .joinsGroups = true,
            .detonateAsNeigboor = false,
            .allowAutoReplacement = true,
            .taskTag = AutoCreateFruitsFeature::TaskTag::Color,
            .fruitTemplateMultiple = {{.color = StandartFruitColor::Green}, {.color = StandartFruitColor::Blue}}}));
    }
};

TEST_F(NewKindsTest, ACreatorChargesOverSeveralHitsAndThenSendsSeveralLayers) {
    HeadlessGame game(levelFrom({"?GGGGG"}, R"("mixer": [[[0,0],1]])"));
    for (const char* charged : {".+Mixer2", ".+Mixer3"}) {
        // This booster hits just the tapped cell. The first two hits raise the mixer from 1 to 2
        // and then 3, and the five greens stay.
        game.useBooster(Booster::Bomb, {0, 0});
        EXPECT_EQ(countCells(game, charged), 1);
        EXPECT_EQ(countCells(game, "G"), 5);
    }
    game.useBooster(Booster::Bomb, {0, 0});
    // The third hit completes the charge: the mixer falls back to 1 and, as quantity is 2, two
    // cells receive jelly.
    EXPECT_EQ(countCells(game, ".+Mixer1"), 1);
    EXPECT_EQ(countCells(game, ".+Jelly1"), 2);
    // 660 is when the booster's hit lands, and 70 is the detonationAdditionalDelay of the kind.
    EXPECT_EQ(game.planned(StandartLayers::get("Mixer").stateRemoveLayer).at(0).startTime, 660 + 70);
}

TEST_F(NewKindsTest, AFruitKindMayCountByColourIgnoreNeighboursAndMakeRoomForASpecialFruit) {
    HeadlessGame game(levelFrom({"??????"}, R"("berry": {},
        "predefinedFruits": [[[0,0],["Pink","Berry"]], [[5,0],["Red","Berry"]]],
        "tasks": {"maxActive": 2, "list": [{"task": "Collect1", "taskTag": "Red", "quantity": 5},
                                           {"task": "Collect1", "taskTag": "Pink", "quantity": 5}]})"));
    game.tap({0, 0});
    // Only the pink berry is collected, and it counts for the aim of its own colour: red stays at
    // 5, pink goes from 5 to 4.
    EXPECT_THAT(game.aimsLeft(), ElementsAre(5, 4));
    // Cells 0 to 4 form a group of five, which makes a line. It takes the tapped berry's place, as
    // allowAutoReplacement permits, while the red berry beside the group ignores the hit on its
    // neighbour.
    EXPECT_EQ(game.table().at({0, 0}).getCellType(), StandartFruitType::Line);
    EXPECT_EQ(countCells(game, "Berry:R"), 1);
}

TEST_F(NewKindsTest, NewPiecesCopyTheirTemplatesUnlessASpawnCellHasACreatorOfItsOwn) {
    const BoardPicture red(2, "RRRRRRRRRR");
    HeadlessGame game(levelFrom(red, R"("berry": {"probability": 2})"));
    // The point (9,2) lies just above the top row of column 9.
    game.core().fruitSpawn.setCustomFruitSpawn({9, 2}, [&](Point) {
        return game.core().algorithm.createFruit(StandartFruitColor::Yellow, FruitType::Normal);
    });
    game.tap({0, 0});
    EXPECT_EQ(describeCell(game.table().at({9, 0})), "Y");
    EXPECT_GT(countCells(game, "Berry:G"), 0);
    EXPECT_GT(countCells(game, "Berry:B"), 0);
    // The tap clears all 20 cells. One holds the super fruit and one the yellow piece; the creator
    // serves only the first of the two pieces that column 9 needs, so 20 - 1 - 1 = 18 are copies.
    EXPECT_EQ(countCells(game, "Berry:G") + countCells(game, "Berry:B"), 18) << "all but that and the super fruit";
}

} // namespace
} // namespace zovav
