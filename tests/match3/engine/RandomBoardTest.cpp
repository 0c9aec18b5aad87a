/*
 * Plays random boards to the end and checks that the plan of state changes, replayed in time
 * order, gives the same board as the rules. A map from piece id to position plays the part of the
 * screen: it is read from the table once, at the start of a game, and from then on changes only
 * through the plans. After each move, and after the bonus, it must equal the real table, so a
 * missing, doubled or misplaced change shows up at once.
 */
#include "match3/engine/BoardPicture.h"
#include "match3/engine/level/LevelJson.h"
#include "match3/engine/plan/CoreStates.h"
#include "match3/engine/plan/FallDownMovement.h"
#include "match3/solver/BoardText.h"
#include "support/AppTest.h"

#include <map>

namespace zovav {
namespace {

/// Holes, special fruits, and portals and spawn cells anywhere at all.
JSONObject createWildLevel(Random& random) {
    const int width = random.range(1, 9);
    const int height = random.range(1, 9);
    BoardPicture picture(height);
    for (std::string& row : picture) {
        for (int x = 0; x < width; ++x) {
            // Repeated characters weight the pick: a hole stands three times in the string and x
            // once.
            row += random.pick(std::string_view("????????????????###..rb**-|x"));
        }
    }
    // Points can lie above the top row, and the two ends of a portal can coincide or form rings.
    // The braces matter: they fix the order of the two random calls, so a seed gives the same
    // level with every compiler.
    const auto anyPoint = [&] { return writePoint({random.range(0, width), random.range(0, height + 1)}); };
    JSONArray portals;
    JSONArray spawns;
    for (int count = random.range(0, 4); count > 0; --count) {
        portals.Add(JSONArray().Add(anyPoint()).Add(anyPoint()));
        spawns.Add(JSONArray().Add(anyPoint()));
    }
    return levelFrom(picture, R"("fruits": ["Red", "Blue", "Green"])").set("portals", portals).set("spawn", spawns);
}

/// Where each piece stands, by its id.
using Pieces = std::map<int, Point>;

// Keyed by id, so a piece that moves keeps its entry. Pieces may stand on showable cells only.
Pieces piecesOn(const Table& table) {
    Pieces pieces;
    for (int index = 0; index < table.cellCount(); ++index) {
        if (const Cell& cell = table.atIndex(index); cell.fruit) {
            EXPECT_TRUE(cell.showable) << table.pointOf(index);
            pieces[cell.fruit->id] = table.pointOf(index);
        }
    }
    return pieces;
}

/// Does to the pieces what a screen would do to their sprites.
void show(const StateChange& change, Pieces& pieces) {
    using States = DefaultFruitStates;
    const auto replace = [&](const Default_DetonateInfo& info) {
        // Exactly one entry must go; a piece that bursts twice, or was not on the screen, fails
        // here.
        EXPECT_EQ(pieces.erase(change.textureId), 1u) << change.newState;
        if (info.replacementFruit) {
            pieces[info.replacementFruit->id] = change.point;
        }
    };
    if (const auto* fall = change.argumentAs<FallDownMovement>()) {
        // Exactly one of the two may hold: a new piece must be unknown so far, and an old one must
        // already be on the screen.
        EXPECT_NE(fall->isNewFruit, pieces.contains(fall->moveFruit.id));
        pieces[fall->moveFruit.id] = fall->finalPoint;
    } else if (const auto* shuffled = change.argumentAs<ShuffleReplacement>()) {
        // Unlike the index operator, at throws for an unknown id and does not add it.
        pieces.at(change.textureId) = shuffled->newPoint;
    } else if (const auto* burst = change.argumentAs<Default_DetonateInfo>()) {
        replace(*burst);
    } else if (change.newState == States::DetonateSuperReplace) {
        replace(*change.argumentAs<SuperFruitDetonationInfo>());
    } else if (change.newState == States::MoveSuperOnReplace) {
        // Here the piece to remove is named by the argument and not by textureId.
        pieces.erase(*change.argumentAs<int>());
    } else if (change.newState == States::DetonateLine || change.newState == States::DetonateSuperCenter ||
               change.newState == States::DetonateSuperSuperCenter || change.newState == States::MoveBombOnReplace) {
        // The result is not checked, so a piece that is already gone passes.
        pieces.erase(change.textureId);
    }
}

void showLastPlan(const HeadlessGame& game, Pieces& pieces) {
    std::vector<StateChange> plan = game.lastPlan();
    // Changes that start at the same time must keep the order of the plan, which a plain sort
    // would not promise.
    std::ranges::stable_sort(plan, {}, &StateChange::startTime);
    for (const StateChange& change : plan) {
        show(change, pieces);
    }
    EXPECT_EQ(pieces, piecesOn(game.table())) << describeBoard(game.table());
}

using RandomBoardTest = AppTest;

TEST_F(RandomBoardTest, PlansPlayedInTimeOrderEndOnTheBoardOfTheRules) {
    Random random(11);
    // Stopping at the first failure keeps the output to the one level that the trace below prints.
    for (int round = 0; round < 400 && !HasFailure(); ++round) {
        const JSONObject level = createWildLevel(random);
        SCOPED_TRACE(level.ToString());
        HeadlessGame game(level, round);
        Pieces pieces = piecesOn(game.table());
        while (game.outcome() == HeadlessGame::Outcome::Playing && !HasFailure()) {
            // Tapping only listed moves makes each turn count; the list must not be empty while
            // the game is still on.
            const Point point = random.pick(game.core().findMoves.moves()).clickPoint;
            if (random.chance(0.1f)) {
                game.useBooster(random.chance(0.5f) ? Booster::Bomb : Booster::Stripes, point);
            } else {
                game.tap(point);
            }
            showLastPlan(game, pieces);
        }
        // A game may have ended with no moves left, and the bonus needs some to place its fruits.
        game.core().gameStatus.setMoves(5);
        game.playBonus();
        showLastPlan(game, pieces);
        // Rings among the random portals are logged as errors. They are expected here, and their
        // number varies, so it is ignored.
        takeErrors("Portal Cycle Detected");
    }
}

} // namespace
} // namespace zovav
