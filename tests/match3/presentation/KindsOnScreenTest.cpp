/*
 * Lays out small sketched boards, taps them and checks what a player would then see and hear. A
 * test starts a level, taps a cell, lets frames run and reads back picture names, node positions,
 * labels, recorded sounds or the log. Rows are drawn from the top down, so the last string is y =
 * 0. The parameterized suite at the end lets the solver play random levels for each of the kinds
 * instead, with both even and coarse frame steps, and asks the board to settle between moves or
 * only at the end.
 */
#include <glm/geometric.hpp>

#include "BoardFixture.h"
#include "match3/features/KindFeature.h"
#include "match3/features/RandomLevel.h"
#include "match3/preview/PieceSketch.h"
#include "stage/audio/Audio.h"
#include "stage/draw/Sprite.h"
#include "stage/templates/Templates.h"
#include "stage/widgets/Label.h"
#include "stage/widgets/SpriteWidget.h"

namespace zovav {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class KindsOnScreenTest : public BoardFixture {
protected:
    KindsOnScreenTest() {
        Audio::Instance().signalOnEffect.add(nullptr, [this](const std::string& name) { sounds_.push_back(name); });
    }

    // The rows make the level first and each piece then adds itself to it. In the boards here a
    // `?.` marks a cell that one of the pieces covers.
    void startWith(const std::vector<std::string>& rows, const std::vector<PieceSketch>& pieces) {
        JSONObject level = BoardPreview::sketchLevel(rows);
        for (const PieceSketch& piece : pieces) {
            piece.addTo(level);
        }
        start(level);
    }

    /// The pictures on the board now whose names start so.
    std::vector<SpriteWidget*> findPictures(const std::string& prefix) const {
        std::vector<SpriteWidget*> found = animation().node().findAll<SpriteWidget>();
        // Only the start of the name is compared, so "honey" finds both "board/honey" and
        // "board/honey-pot-red". Widgets without a sprite are dropped before their name is read.
        std::erase_if(found, [&prefix](const SpriteWidget* widget) {
            return !widget->sprite() || !widget->sprite()->name.starts_with("board/" + prefix);
        });
        return found;
    }

    // Names keep the order in which the node tree yields its widgets, which matters to the tests
    // that compare with ElementsAre.
    std::vector<std::string> pictureNames(const std::string& prefix) const {
        std::vector<std::string> names;
        for (const SpriteWidget* widget : findPictures(prefix)) {
            names.push_back(widget->sprite()->name);
        }
        return names;
    }

    // Everything heard since the fixture was made or the list was last cleared, including effects
    // played while a board starts.
    std::vector<std::string> sounds_;
};

// The piece lies beside the pair of reds at (1,0) and (2,0), so one tap hits it once: a "Beton" of
// 3 then shows box-2, and one of 1 is gone.
TEST_F(KindsOnScreenTest, AHitIsHeardAndShowsTheNextLook) {
    const struct {
        PieceSketch piece;
        const char* sound;
        const char* family;
        const char* after;
    } cases[] = {
        {{"Beton", 3}, "metal-clang", "box", "board/box-2"},
        {{"Beton", 7}, "wood-crack", "box", "board/box-3"},
        {{"Beton", 1}, "wood-break", "box", nullptr},
        {{"UnknownColorLayer", 8}, "paint-splat", "carton", "board/carton-red"},
        {{"UnknownColorFruit", 8}, "paint-splat", "paint-can", "board/paint-can-red"},
        {{"Shell", 2}, "pot-crack", "flowerpot", "board/flowerpot-1"},
        {{"FilledCaseLayer"}, "carton-tear", "bell", "board/bell"},
        {{"JellyCreator"}, "cloud-gather", "cloud", "board/cloud-1"},
        {{"FruitBee", 0}, "honey-pot", "honey", "board/honey"},
    };
    for (const auto& [piece, sound, family, after] : cases) {
        SCOPED_TRACE(piece.kind);
        startWith({"g. b. b.", "?. r. r."}, {piece});
        // Drops what the start of this board and the earlier cases left behind, which could
        // otherwise satisfy the check below.
        sounds_.clear();
        board().tap({1, 0});
        EXPECT_TRUE(settles());
        runSeconds(0.5f);
        EXPECT_THAT(sounds_, Contains(sound));
        // The whole family is compared, so an old picture left beside the new one fails too. A
        // null `after` means that no picture of the family may remain.
        EXPECT_EQ(pictureNames(family), after ? std::vector<std::string>{after} : std::vector<std::string>());
    }
}

TEST_F(KindsOnScreenTest, ACartonNeverShowsAnotherColourOnItsWayOut) {
    startWith({"g. b. b.", "?. r. r."}, {{"UnknownColorLayer", StandartFruitColor::Red}});
    board().tap({1, 0});
    // The wrong colour could show for a single frame, so the check runs after each step while the
    // board plays and not just on the final picture.
    while (board().isPlaying()) {
        runFrames();
        for (const TableSprite* sprite : animation().node().findAll<TableSprite>()) {
            const Sprite* picture = sprite->spriteName().sprite;
            ASSERT_FALSE(picture && picture->name == "board/carton-orange");
        }
    }
}

// Four red cubes in a row take the rocket look. The red pot beside them shares their colour but
// must keep its own picture.
TEST_F(KindsOnScreenTest, AColouredPotInALargeGroupStaysAPot) {
    startWith({"?. r. r. r. r."}, {{"FruitBee", StandartFruitColor::Red}});
    EXPECT_EQ(findPictures("cube-red-rocket").size(), 4u);
    EXPECT_THAT(pictureNames("honey"), ElementsAre("board/honey-pot-red"));
}

// The cell at (0,0) touches both other walls, while (0,1) and (1,0) touch only that one, so the
// three need different pictures. Their order in the tree is left open.
TEST_F(KindsOnScreenTest, JoinedCellsShowTheirNeighbours) {
    startWith({"?. g. b.", "?. ?. b."}, {{"WallLayer", 1, {0, 0}}, {"WallLayer", 1, {0, 1}}, {"WallLayer", 1, {1, 0}}});
    EXPECT_THAT(pictureNames("wall"), testing::UnorderedElementsAre("board/wall-3", "board/wall-4", "board/wall-8"));
}

// The rack covers two by two cells, and the pair of greens stands along its right side. Tapping it
// takes the green bottle and leaves the other three.
TEST_F(KindsOnScreenTest, ARackLosesTheBottleOfTheColourAndDrawsTheRestInFront) {
    startWith({"?. ?. g. b.", "?. ?. g. b."}, {{"ColorBottles4"}});
    board().tap({2, 0});
    EXPECT_TRUE(settles());
    EXPECT_THAT(pictureNames("jam"), ElementsAre("board/jam-red", "board/jam-yellow", "board/jam-blue"));
    for (const SpriteWidget* bottle : findPictures("jam")) {
        EXPECT_GT(bottle->node().depth(), 0);
    }
}

TEST_F(KindsOnScreenTest, AWallChargeCountsDownOnItsLabel) {
    startWith({"g. b. b. y.", "?. r. r. r."}, {{"RedWallBomb", 10}});
    board().tap({1, 0});
    EXPECT_TRUE(settles());
    const std::vector<Label*> labels = animation().node().findAll<Label>();
    // Guards the front() below, which needs a label to exist. The charge starts at 10 and the
    // group holds three reds, so 7 remain.
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels.front()->plainText(), "7");
}

// The `##` columns keep the two pairs of reds apart, so each tap collects just two.
TEST_F(KindsOnScreenTest, AGaugeAddsUpMovesThatOverlap) {
    constexpr int kRedNorth = 17;
    startWith({"?. r. ## r. ## g.", "?. r. ## r. ## g."}, {{"ColorFiller", kRedNorth}});
    const Node& bar = findPictures("filler-bar").at(0)->node();
    const float empty = bar.position().y;
    board().tap({1, 0});
    // Ends the first move's plan but not its effects, so the second tap comes while the bar is
    // still moving.
    finishPlan();
    board().tap({3, 0});
    EXPECT_TRUE(settles());
    runSeconds(1);
    // The bar's offset shrinks from `empty` towards 0 as the gauge fills. Four reds of twelve
    // leave 8/12 of it; if the second move replaced the first instead of adding to it, 10/12 would
    // remain.
    EXPECT_NEAR(bar.position().y, empty * 8 / 12, 0.01f);
}

TEST_F(KindsOnScreenTest, AFullFireworkFliesTheWayItPoints) {
    const std::pair<int, glm::vec2> cases[] = {{17, {0, 1}}, {18, {0, -1}}, {19, {1, 0}}, {20, {-1, 0}}};
    for (const auto& [code, heading] : cases) {
        SCOPED_TRACE(code);
        // The block of reds is four wide and three high, and its twelve cubes fill the gauge with
        // a single tap.
        startWith({"r. r. r. r. g.", "r. r. r. r. b.", "r. r. r. r. y.", "g. b. y. ?. ?.", "b. g. b. ?. ?."},
                  {{"ColorFiller", code, {3, 0}}});
        // The handle turns false once the node is gone, so the loop below can watch the firework
        // to its end without touching a dead node.
        const Handle<Node> firework = &findPictures("filler-red").at(0)->node();
        const glm::vec2 start = firework->position();
        glm::vec2 end = start;
        board().tap({0, 2});
        ASSERT_TRUE(runUntil([&] {
            // Keeps the last position seen while the node was alive, since none can be read
            // afterwards.
            end = firework ? firework->position() : end;
            return !firework;
        }));
        // Both vectors have length 1, so the dot product is the cosine of the angle between them,
        // and 0.99 allows about 8 degrees. The length of the flight does not matter.
        EXPECT_GT(glm::dot(glm::normalize(end - start), heading), 0.99f);
        EXPECT_TRUE(settles());
    }
}

// If both creatures blinked together the count would go from 0 to 2 and the wait for exactly 1
// would never end well.
TEST_F(KindsOnScreenTest, CreaturesBlinkEachInItsOwnTime) {
    startWith({"?. ?. r. r."}, {{"MoveDown1", 0, {0, 0}}, {"MoveDown1", 0, {1, 0}}});
    EXPECT_TRUE(runUntil([this] { return findPictures("kitty-blink").size() == 1; }));
    EXPECT_TRUE(runUntil([this] { return findPictures("kitty-blink").empty(); }, 1));
}

TEST_F(KindsOnScreenTest, KindsWithoutTheirAssetsStillFollowTheRules) {
    const std::vector<PieceSketch> pieces{{"ColorBottles4", 1, {0, 0}}, {"RedWallBomb", 2, {3, 0}},
                                          {"JellyCreator", 1, {3, 1}},  {"Shell", 2, {3, 2}},
                                          {"Collect1", 0, {1, 2}},      {"ColorFiller", 17, {4, 0}}};
    // Empty templates replace those of the kinds before the board starts, so the pieces are laid
    // out with nothing to show.
    for (const PieceSketch& piece : pieces) {
        Templates::Instance().define(fmt::format("kind-{}", piece.kind), "<node/>");
    }
    startWith({"g. ?. r. ?. b.", "?. ?. r. ?. ?.", "?. ?. r. ?. ?."}, pieces);
    // The red column touches five of the six pieces, and the sixth is a filler, which gathers reds
    // from a distance.
    board().tap({2, 0});
    finishPlan();
    runSeconds(3);
    // A blank piece is the one mismatch allowed; any other would mean that the rules and the
    // screen had drifted apart. Each also accepts an empty list.
    EXPECT_THAT(board().findMismatches(), testing::Each(HasSubstr("blank")));
    EXPECT_THAT(logText(), HasSubstr("Sprites count do not equals the places count!"));
}

// Runs once for each kind, with the frame time stretched so that animations also have to cope with
// long steps.
class SolverOnScreenTest : public BoardFixture, public testing::WithParamInterface<const KindFeature*> {
protected:
    void runFrame(float deltaTime) override { BoardFixture::runFrame(deltaTime * slowness_); }

    /// How many frames' time each frame takes.
    float slowness_ = 1;
};

/// `--gtest_repeat=N --gtest_shuffle` plays other boards each time.
TEST_P(SolverOnScreenTest, SpritesMatchTheRulesAfterEveryMove) {
    const int round = GTEST_FLAG_GET(shuffle) ? testing::UnitTest::GetInstance()->random_seed() : 0;
    // Gives each kind its own random stream: round 3 with extension id 12 seeds it with 3012. Both
    // passes of the loop below draw from this one stream, so the hasty pass gets another level.
    Random random(round * 1000 + GetParam()->extensionId);
    for (const bool isHasty : {false, true}) {
        const JSONObject level = createRandomLevel(*GetParam(), random).set("moves", 6);
        const std::uint64_t seed = random.range(1, 1000);
        slowness_ = random.pick(std::array{1.0f, 2.0f, 6.0f});
        // Prints all that is needed to play a failing board again.
        SCOPED_TRACE(fmt::format("seed {} slowness {} {}", seed, slowness_, level.ToString()));
        start(level, {.seed = seed});
        ASSERT_TRUE(settles()) << "at the start";
        // A piece that starts on an exit has left the board before it is laid out, which is logged.
        const std::size_t opening = logText().size();
        for (int move = 1; makeSolverMove(); ++move) {
            // A hasty player taps while the effects of the last move are still playing.
            finishPlan();
            ASSERT_TRUE(isHasty ? testing::AssertionSuccess() : settles()) << "after move " << move;
        }
        // A hasty game has not been waited for yet, so its overlapping effects must come to rest
        // here before the bonus begins.
        ASSERT_TRUE(settles());
        game().gameRunner.getAddBonusScore().finish();
        ASSERT_TRUE(settles()) << "after the bonus";
        ASSERT_THAT(logText().substr(opening), Not(HasSubstr("ID=")));
    }
}

// The names become part of the test names, so each featureName must be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(, SolverOnScreenTest, testing::ValuesIn(allKinds()),
                         [](const auto& info) { return std::string(info.param->featureName); });

} // namespace
} // namespace zovav
