/*
 * Plays random games for every registered kind and checks that the plans tell the whole story of
 * the board. WatchedGame takes the place of the animation, applies each state change to an
 * Inventory and compares that with the real table after every move. Next to it runs a twin with
 * the same seed and the same moves, whose solver tries moves in between; both tables must stay
 * equal. The level and all choices come from one generator seeded per kind, so a failure can be
 * played again.
 */
#include <map>
#include <set>

#include "match3/engine/AnimationInterface.h"
#include "match3/engine/VevidOrare3Core.h"
#include "match3/engine/plan/CoreStates.h"
#include "match3/engine/plan/FallDownMovement.h"
#include "match3/engine/plan/FeatureRecords.h"
#include "match3/features/RandomLevel.h"
#include "match3/features/layers/FilledCaseLayerFeature.h"
#include "support/AppTest.h"

namespace zovav {
namespace {

/// What of the kinds lies on a board.
struct Inventory {
    std::set<int> pieceIds;
    /// By layer id and cell index; a piece of several cells stands under its first.
    std::map<std::pair<int, int>, int> layers;

    static Inventory of(const Table& table) {
        Inventory inventory;
        table.forEach([&](const Cell& cell, Point point) {
            inventory.addPiece(cell.fruit);
            for (const Cell::CountedLayer& layer : cell.activeLayers()) {
                inventory.layers[{layer.layerId, table.indexOf(point)}] = layer.count;
            }
            // Each cell under a piece reports it, but the key uses the piece's first cell, so the
            // repeated writes end in a single entry.
            for (const int layerId : cell.getAllMultiLayers()) {
                const MultiLayer& piece = *cell.getMultiLayer(layerId);
                inventory.layers[{layerId, table.indexOf(piece.points.front())}] = piece.layers;
            }
        });
        return inventory;
    }

    void addPiece(const std::optional<Fruit>& fruit) {
        // Only types that come after XFour in the enum are tracked, so the order of that enum
        // decides which pieces are watched.
        if (fruit && fruit->type > StandartFruitType::XFour) {
            pieceIds.insert(fruit->id);
        }
    }
};

/// A game that keeps an inventory from its plans alone, as the screen does: what changes without a state change shows
/// up as a difference from the board.
class WatchedGame : public AnimationInterface {
public:
    WatchedGame(const ExtendedLevelInfo& level, std::uint64_t seed)
        : core(VevidOrare3Core::createGame(level, std::array{Booster::Start_BombStripe}, seed)) {
        // The game must be listening before gameRunner starts. The snapshot is taken between the
        // two starts, so whatever the runner then plans has to arrive as state changes.
        core->gameRunner.setAnimation(*this);
        core->startGame();
        shown_ = Inventory::of(table());
        core->gameRunner.startGame();
    }

    void expectNothingLost() {
        // Burst pieces are removed only now, so it does not matter whether a plan reports a
        // piece's burst before or after its arrival. The ids are kept for the whole game, so one
        // that has burst must not turn up on the board again.
        for (const int id : burstIds_) {
            shown_.pieceIds.erase(id);
        }
        const Inventory actual = Inventory::of(table());
        EXPECT_EQ(shown_.pieceIds, actual.pieceIds);
        EXPECT_EQ(shown_.layers, actual.layers);

        // A centre adds the parts it should have and each part takes one off: a piece of two by
        // two adds 3 and its three parts bring that back to 0. Errors of two pieces could cancel
        // out, so each part is also followed back to its centre.
        int missingParts = 0;
        table().forEach([&](const Cell& cell, Point point) {
            if (cell.isMultiCellCenter()) {
                missingParts += cell.fruit->multiFruitParts->width * cell.fruit->multiFruitParts->height - 1;
            } else if (cell.isMultiCellPart()) {
                --missingParts;
                EXPECT_TRUE(table().at(point - *cell.fruit->multiFruitCenter).isMultiCellCenter()) << point;
            }
        });
        EXPECT_EQ(missingParts, 0);
    }

    const Table& table() const { return core->algorithm.table; }

    std::unique_ptr<VevidOrare3Core> core;

private:
    void addStateChange(StateChange change) override {
        // The type of the argument tells most changes apart, since argumentAs() gives null for
        // another type. A fall of a piece that is already known matches no branch and leaves the
        // inventory as it is.
        if (const auto* fall = change.argumentAs<FallDownMovement>(); fall && fall->isNewFruit) {
            shown_.addPiece(fall->moveFruit);
        } else if (change.newState == DefaultFruitStates::DetonateNormal) {
            burstIds_.push_back(change.textureId);
            shown_.addPiece(change.argumentAs<Default_DetonateInfo>()->replacementFruit);
        } else if (const auto* swap = change.argumentAs<LayerFruit_DetonationInfo>()) {
            burstIds_.push_back(swap->oldFruitId);
            shown_.addPiece(swap->newFruit);
        } else if (change.newState == filledCaseState_) {
            // This change carries only the new piece's id, so it goes in directly, without the
            // type check in addPiece().
            shown_.pieceIds.insert(*change.argumentAs<int>());
        } else if (const auto* layer = change.argumentAs<Layers_DetonationInfo>()) {
            const Point point = layer->multiLayer ? layer->multiLayer->points.front() : change.point;
            const std::pair key{layer->layerId, table().indexOf(point)};
            // A key not seen before starts at 0, so a new layer is simply added up. At 0 the entry
            // has to go, because a layer that is gone has none in the table's inventory either: 2
            // with two changes of -1 ends erased.
            if ((shown_.layers[key] += layer->layerDiff) == 0) {
                shown_.layers.erase(key);
            }
        }
    }

    // Set by a member initialiser, so it is ready before the constructor's body starts the game
    // and the first changes arrive.
    const int filledCaseState_ =
        dynamic_cast<const FilledCaseLayerFeature&>(StandartLayers::get("FilledCaseLayer")).filledCaseCreateFruitState;
    Inventory shown_;
    std::vector<int> burstIds_;
};

/// Mostly a move that the rules offer; sometimes a booster, or a tap that may find nothing.
void playRandomMove(VevidOrare3Core& core, Random random) {
    const Table& table = core.algorithm.table;
    if (random.chance(0.8f)) {
        // pick() needs at least one move, which the caller makes sure of by checking noMoreMoves()
        // first.
        core.input.click(random.pick(core.findMoves.moves()).clickPoint);
        return;
    }
    // This is reached by a fifth of the moves, so about 12 in 100 use a booster and 8 in 100 are a
    // bare tap.
    if (random.chance(0.6f)) {
        core.boosters.useBooster(random.chance(0.5f) ? Booster::Bomb : Booster::Stripes);
    }
    core.input.click({random.range(0, table.width()), random.range(0, table.height())});
    // If the tap did not use the booster up, it must not stay chosen for the next move.
    core.boosters.cancelBooster();
}

void playRandomGame(const JSONObject& json, Random& random) {
    const ExtendedLevelInfo level{std::make_shared<LevelInfo>(1, json, 1)};
    const std::uint64_t seed = random.next();
    WatchedGame game(level, seed);
    // The twin thinks before every move, which must leave no trace.
    WatchedGame twin(level, seed);

    const Core_GameRunner& runner = game.core->gameRunner;
    // Expectations do not stop the loop, so it looks for failures itself instead of repeating one
    // until the game ends.
    while (!runner.isGameEnd() && !runner.noMoreMoves() && !testing::Test::HasFailure()) {
        for (int tries = 0; tries < 3; ++tries) {
            twin.core->solver.getMoveStatistics(random.pick(twin.core->findMoves.moves()));
        }
        // playRandomMove() takes its generator by value, so both games draw the same numbers from
        // their own copies.
        const Random choice(random.next());
        playRandomMove(*game.core, choice);
        playRandomMove(*twin.core, choice);

        game.expectNothingLost();
        EXPECT_EQ(twin.core->serializeTable(), game.core->serializeTable());
        EXPECT_EQ(Inventory::of(twin.table()).layers, Inventory::of(game.table()).layers);
    }
    // The bonus runs outside the loop and changes the board once more, so the inventory is checked
    // again after it.
    game.core->gameRunner.getAddBonusScore().finish();
    game.expectNothingLost();
}

class RandomPlayTest : public AppTest, public testing::WithParamInterface<const KindFeature*> {};

/// `--gtest_repeat=N --gtest_shuffle` plays other boards each time.
TEST_P(RandomPlayTest, NeverCrashesHangsOrLosesAPiece) {
    constexpr int kGames = 10;
    const int round = GTEST_FLAG_GET(shuffle) ? testing::UnitTest::GetInstance()->random_seed() : 0;
    // Without shuffling the round is 0 and the seed is the kind's id, so each run plays the same
    // boards. With round 7 and id 31 the seed is 7031, so rounds stay apart for ids below 1000.
    Random random(round * 1000 + GetParam()->extensionId);
    for (int game = 0; game < kGames && !HasFailure(); ++game) {
        const JSONObject json = createRandomLevel(*GetParam(), random);
        // Any failure below then prints the level that led to it.
        SCOPED_TRACE(json.ToString());
        playRandomGame(json, random);
    }
}

// The feature names become test names, so they have to be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(, RandomPlayTest, testing::ValuesIn(allKinds()),
                         [](const auto& info) { return std::string(info.param->featureName); });

} // namespace
} // namespace zovav
