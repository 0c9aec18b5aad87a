/*
 * Plays whole moves through the real presentation and checks what a player would see and hear. A
 * test usually starts a level, taps or uses a booster, and calls settles(), which runs the plan to
 * its end and compares the sprites with the rules' board. Sounds are gathered from the audio
 * signal for as long as a test runs, and time passes only through runFrame(), which can stretch
 * each frame. Other tests look in the middle of a move instead, so they count their seconds
 * exactly.
 */
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "BoardFixture.h"
#include "match3/presentation/AimPanelProtocol.h"
#include "stage/audio/Audio.h"

namespace zovav {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

/// Five by five cells with the given middle row.
JSONObject levelAround(const std::string& middle) {
    // The given row is the third of five, so a tap on (2, 2) hits its third entry.
    return BoardPreview::sketchLevel({"r. g. b. r. g.", "b. y. r. y. b.", middle, "y. b. g. r. v.", "r. v. y. b. b."});
}

class BoardPlayTest : public BoardFixture {
protected:
    BoardPlayTest() {
        Audio::Instance().signalOnEffect.add(nullptr, [this](const std::string& name) { sounds_.push_back(name); });
    }

    // A factor of 3 gives each frame three times its time, as if the game ran at a third of the
    // frame rate.
    void runFrame(float deltaTime) override { BoardFixture::runFrame(deltaTime * slowness_); }

    std::vector<std::string> sounds_;
    /// How many frames' time each frame takes.
    float slowness_ = 1;
};

TEST_F(BoardPlayTest, EverySpecialPieceAndCombinationIsHeardAndLeavesNothingBehind) {
    const std::pair<const char*, const char*> cases[] = {
        {"g. v. g4 g. v.", "cube-pop"},          {"g. v. r- g. v.", "rocket-launch"},
        {"g. v. r| g. v.", "rocket-launch"},     {"g. v. r* g. v.", "bomb-blast"},
        {"g. v. r@ g. v.", "super-ray"},         {"g. v. p@ g. v.", "cube-land"},
        {"g. v. r- r| v.", "rocket-launch"},     {"g. v. r* r- v.", "bomb-rocket"},
        {"g. r| r* r* v.", "bomb-double-blast"}, {"g. v. r@ r- v.", "super-spin"},
        {"g. v. r* r@ v.", "bomb-blast"},        {"r* v. r@ b@ r-", "super-nova"},
        {"o. o. o. o. o.", "rocket-born"},       {"r* v. r@ b@ v.", "bomb-quick-blast"},
    };
    for (const auto& [middle, sound] : cases) {
        SCOPED_TRACE(middle);
        start(levelAround(middle));
        // Drops what the opening played, so the expected sound has to come from the tap.
        sounds_.clear();
        board().tap({2, 2});
        EXPECT_TRUE(settles());
        EXPECT_THAT(sounds_, Contains(sound));
    }
    EXPECT_THAT(logText(), Not(HasSubstr("ID=")));
}

TEST_F(BoardPlayTest, BoostersLeaveNothingBehind) {
    start(levelAround("g. v. r. g. v."), {.startingBoosters = {Booster::Start_BombStripe, Booster::Start_Super}});
    game().gameRunner.startGame();
    EXPECT_TRUE(settles());
    for (const Booster booster : {Booster::Bomb, Booster::Stripes}) {
        board().useBooster(booster, {0, 4});
        EXPECT_TRUE(settles());
    }
    // Nothing is cleared in this test, so the list holds the sounds of the start as well as those
    // of both boosters.
    EXPECT_THAT(sounds_, testing::IsSupersetOf({"booster-hammer", "booster-tractor", "super-born"}));
}

TEST_F(BoardPlayTest, TractorsDriveToEveryFarEdgeFacingTheirWay) {
    // Tractors are known only by their clip, so the sprites are searched again on each call.
    const auto tractors = [this] {
        std::vector<TableSprite*> found = animation().node().findAll<TableSprite>();
        std::erase_if(found, [clip = SkeletalClip::named("booster-tractor")](const TableSprite* sprite) {
            return sprite->spriteName().skeletalAnimation != clip;
        });
        return found;
    };
    // A side gets a tractor only if there are cells to cross on the way. From the corner (0, 0)
    // just right and up remain, from (4, 4) just down and left.
    const std::pair<Point, std::vector<std::string>> cases[] = {
        {{2, 2}, {"down", "left", "right", "up"}},
        {{0, 0}, {"right", "up"}},
        {{4, 4}, {"down", "left"}},
    };
    for (const auto& [cell, expected] : cases) {
        SCOPED_TRACE(cell);
        start(levelAround("g. v. r. g. v."));
        board().useBooster(Booster::Stripes, cell);
        ASSERT_TRUE(runUntil([&tractors] { return !tractors().empty(); }, 2));
        std::map<const TableSprite*, glm::vec2> starts;
        // The positions are taken once, so all tractors have to appear in the same frame or the
        // list of ways comes out short.
        for (const TableSprite* tractor : tractors()) {
            starts.emplace(tractor, tractor->node().position());
        }
        // The sprites are used again afterwards, so this wait must stay shorter than a tractor's
        // drive.
        runSeconds(0.1f);
        std::vector<std::string> ways;
        for (const auto& [tractor, from] : starts) {
            // Unturned, the clip drives down the screen, so a turn of r degrees sends it along (sin r, -cos r).
            const Node& node = tractor->node();
            // A turn of 90 degrees gives (1, 0), to the right, and one of 180 gives (0, 1), up. A
            // dot product above 0.999 allows for less than three degrees between the turn and the
            // way driven.
            const float turn = glm::radians(node.rotation());
            const glm::vec2 way = glm::normalize(node.position() - from);
            EXPECT_GT(glm::dot(glm::vec2(std::sin(turn), -std::cos(turn)), way), 0.999f) << node.rotation();
            // A plain scale shows that the direction comes from turning alone, not from mirroring.
            EXPECT_THAT(node.scale(), IsAt(1, 1));
            ways.push_back(way.x < -0.5f ? "left" : way.x > 0.5f ? "right" : way.y > 0 ? "up" : "down");
        }
        EXPECT_THAT(ways, testing::UnorderedElementsAreArray(expected));
        EXPECT_TRUE(settles());
    }
}

TEST_F(BoardPlayTest, SolverGamesOverHolesAndPortalsMatchTheRulesAtAnyFrameRate) {
    const std::string full = "?. ?. ?. ?. ?. ?.";
    const JSONObject level =
        BoardPreview::sketchLevel({"## ?. ?. ?. ?. ##", full, "?. ## ?. ?. ## ?.", full, full, full}, R"({
        "moves": 8, "fruits": ["Green", "Red", "Blue"], "spawn": [[[4, 2], 1]],
        "portals": [[[0, 3], [5, 2]], [[5, 3], [0, 2]]], "emptyStart": [[[2, 5], 1], [[2, 4], 1]]})");
    for (const float slowness : {1.0f, 3.0f, 9.0f}) {
        SCOPED_TRACE(slowness);
        // Set before start(), so that the opening runs at this frame rate too.
        slowness_ = slowness;
        start(level, {.seed = static_cast<std::uint64_t>(slowness)});
        ASSERT_TRUE(settles());
        // The next move comes as early as a player could make it, with the last one's effects still playing.
        for (int move = 1; makeSolverMove(); ++move) {
            finishPlan();
            // After odd moves only the plan is finished, so the next move starts among the old
            // effects. After even moves the board has to settle and match.
            ASSERT_TRUE(move % 2 == 1 ? testing::AssertionSuccess() : settles()) << "after move " << move;
        }
        // The loop also ends when the solver finds no move, so this makes sure that all eight were
        // really played.
        EXPECT_EQ(game().gameStatus.moves(), 0);
    }
    EXPECT_THAT(logText(), Not(HasSubstr("ID=")));
}

TEST_F(BoardPlayTest, ABoardWithoutAMoveIsShuffledIntoPlace) {
    // No two neighbours share a colour, so there is nothing to tap and the game has to shuffle by
    // itself.
    start(BoardPreview::sketchLevel({"r. g. b.", "g. b. r.", "b. r. g."}));
    EXPECT_TRUE(settles());
    EXPECT_THAT(sounds_, Contains("board-shuffle"));
    // The shuffle must put the sprites back on their usual layer once they have landed.
    EXPECT_EQ(animation().getTableSpriteByPoint({0, 0})->depth(), ZOrder::FruitLayer);
}

// Notes each call in order and gives fixed places left and right of the board as the goals of
// flights.
struct RecordingPanel : AimPanelProtocol {
    std::vector<std::string> calls;

    void showAim(int slotId, const AimPart&) override { calls.push_back(fmt::format("show {}", slotId)); }
    void hideAim(int slotId) override { calls.push_back(fmt::format("hide {}", slotId)); }
    glm::vec2 getAimPosition(int) const override { return {-800, 300}; }
    glm::vec2 getScorePosition() const override { return {800, 300}; }
};

TEST_F(BoardPlayTest, AimsCountOnArrivalAndTheBonusTurnsMovesIntoScore) {
    const JSONObject level = BoardPreview::sketchLevel({"g. b. g. b.", "b. y. b. g.", "r. r. y. b."}, R"({"moves": 4,
        "tasks": {"maxActive": 1, "list": [{"task": "AimFruits", "taskTag": "Red", "quantity": 2}]}})");
    // start() would play the opening before the panel could be attached, so the preview is created
    // directly.
    BoardPreview& preview = BoardPreview::create(stage().root(), level, {});
    auto& panel = stage().root().addChild().add<RecordingPanel>();
    preview.animation().aimPanel = &panel;
    GameStatus& status = preview.game().gameStatus;
    int collected = 0;
    // The signal reports how the remaining quantity changes, so collecting gives negative
    // differences: two of -1 make 2.
    status.signalTaskChanged.add(&panel, [&collected](int, int diff) { collected -= diff; });
    runSeconds(1);

    preview.tap({0, 0});
    // By now the move is decided by the rules, but its pieces are still on their way, so the
    // status must not count them yet.
    runSeconds(0.15f);
    EXPECT_EQ(collected, 0);
    runSeconds(4);
    EXPECT_EQ(collected, 2);
    EXPECT_THAT(panel.calls, ElementsAre("show 0", "hide 0"));

    // One of the four moves has been played, so the bonus has three left to turn into score.
    preview.game().gameRunner.getAddBonusScore().finish();
    ASSERT_TRUE(runUntil([&preview] { return !preview.isPlaying(); }));
    runSeconds(2);
    EXPECT_EQ(status.moves(), 0);
    EXPECT_EQ(status.score(), preview.game().calculateDetonation.calculatedScore());
    // Without this, the comparison above would also hold if both scores were 0.
    EXPECT_GT(status.score(), 0);
    EXPECT_THAT(preview.findMismatches(), testing::IsEmpty());
}

TEST_F(BoardPlayTest, OnlyTheLatestHintWobblesAndTouchingSpecialsGlow) {
    start(BoardPreview::sketchLevel({"r. g. b.", "y. r- r*"}));
    const TableSprite& rocket = *animation().getTableSpriteByPoint({1, 0});
    EXPECT_TRUE(rocket.effect);
    // A negative depth within the rocket's node draws the glow behind the piece.
    EXPECT_LT(rocket.effect->node().depth(), 0);

    runSeconds(3);
    animation().showHint();
    const auto wobbles = [&rocket] { return rocket.node().rotation() != 0; };
    // The wobble is due about six seconds after a hint. Three seconds have passed before this new
    // hint, so an older one still counting would show up about halfway through this wait.
    EXPECT_FALSE(runUntil(wobbles, 5.9f));
    EXPECT_TRUE(runUntil(wobbles, 0.3f));

    // Showing an empty set of combinations has to take the glow away again.
    animation().setCombosInfo({});
    animation().showCombos();
    EXPECT_FALSE(rocket.effect);
}

TEST_F(BoardPlayTest, TheGamePlaysOnWithoutAnyAssets) {
    // The templates are replaced before start(), because the board is built from them.
    Templates::Instance().define("board-core", "<CoreVevidOrare3Prefab/>");
    Templates::Instance().define("board-standard", "<FruitSprites/>");
    start(levelAround("r* v. r@ r- v."));
    board().tap({2, 2});
    finishPlan();
    board().useBooster(Booster::Stripes, {2, 2});
    finishPlan();
    runSeconds(1);
    // settles() is no use here, since sprites without pictures count as mismatches. All 25 cells
    // must report just that, and nothing else may be wrong.
    EXPECT_THAT(board().findMismatches(), testing::AllOf(testing::SizeIs(25), testing::Each(HasSubstr("is blank"))));
    EXPECT_EQ(animation().store().sprites().size(), 25u);
}

TEST_F(BoardPlayTest, ABoardMayBeClosedInTheMiddleOfAMove) {
    start(levelAround("g. v. r@ r- v."));
    board().tap({2, 2});
    // Long enough for the move to be under way, and short enough that effects are still to come.
    runSeconds(0.7f);
    board().node().destroy();
    // Whatever was still scheduled gets its time to run without the board; it must neither fail
    // nor bring back a sprite.
    runSeconds(3);
    EXPECT_TRUE(stage().root().findAll<TableSprite>().empty());
}

} // namespace
} // namespace zovav
