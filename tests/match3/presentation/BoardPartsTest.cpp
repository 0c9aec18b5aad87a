/*
 * Checks single parts of the board's presentation: the order in which a plan is played, the
 * mapping between cells and screen, the depth of sprites, the atlas pieces of the frame and the
 * tutorial's shade. The plan and the shade are driven directly, without a game's move, while the
 * mapping is read from a board that has finished its opening. Expected values are exact pixels,
 * depths or times, so they depend on the sizes given in each test.
 */
#include "BoardFixture.h"
#include "match3/engine/plan/CoreStates.h"
#include "match3/presentation/plan/TasksQueue.h"
#include "match3/presentation/table/TableRenderer.h"
#include "match3/presentation/table/TableTextures.h"
#include "shell/tween/UTweenManager.h"
#include "stage/draw/DrawList.h"

namespace zovav {
namespace {

using testing::ElementsAre;

using BoardPartsTest = BoardFixture;

TEST_F(BoardPartsTest, APlanPlaysInOrderAndEndsEvenIfAListenerFails) {
    StateRouter router;
    std::vector<int> played;
    // The failing listener is registered first, so the second one hears a change only if the
    // router catches the exception and goes on.
    router.registerNewStateListener(3, 2, [](const StateChange&) { throw std::runtime_error("broken listener"); });
    router.registerNewStateListener(3, 2, [&](const StateChange& change) { played.push_back(change.textureId); });
    TasksQueue queue(stage().root().addChild().add<UTweenManager>());
    queue.onStateChangeStart = [&](const StateChange& change) { router.route(change); };
    queue.animationEndCallback = [&] { played.push_back(0); };

    int number = 0;
    // The changes are numbered from 1 in this order. Only numbers 1 to 4 belong to the listeners'
    // 3 and 2; the next four differ in one part or in sign. By time, 2 and 4 come first, then 1
    // and 3, which share 300 and keep the order they were added in.
    for (const auto& [state, time] : {std::pair{30201, 300},
                                      {30299, 0},
                                      {30202, 300},
                                      {30201, 100},
                                      {30300, 0},
                                      {20201, 0},
                                      {70201, 0},
                                      {-30201, 0},
                                      {SystemStates::AnimationEnd, 350}}) {
        queue.addStateChange(StateChange::createNoPoint(state, 0, time, ++number));
    }
    queue.startTasks();
    // Even changes due at 0 wait for the first frame.
    EXPECT_TRUE(played.empty());
    runSeconds(0.5f);
    EXPECT_THAT(played, ElementsAre(2, 4, 1, 3, 0));
    // One error for each of the four routed changes.
    EXPECT_EQ(takeErrors("broken listener"), 4);
}

TEST_F(BoardPartsTest, TheBoardIsCentredAndFindsItsCells) {
    start(BoardPreview::sketchLevel({"r. r. g.", "b. y. v."}), {.side = 820});
    EXPECT_EQ(animation().cellSize(), 91);
    EXPECT_EQ(animation().fruitWidth(), 113);
    EXPECT_THAT(animation().tablePointToRealWorldSpace({1, 0.5f}), IsAt(0, 0));
    EXPECT_EQ(animation().getTouchPoint({-1, 5}), Point(-1, 0));

    board().node().setScale(0.5f);
    // At half scale a cell is 45.5 wide, so 45 lies 0.99 cells right of the centre at column 1,
    // and 20 lies 0.44 above row 0.5. The nearest cell is (2, 1).
    EXPECT_EQ(animation().getCellAtWorldPosition({45, 20}), Point(2, 1));
    EXPECT_EQ(animation().getTableSpriteByPoint({2, 1})->node().depth(), 1300);
}

TEST_F(BoardPartsTest, ACarriedSpriteKeepsItsPlaceAndDrawnDepth) {
    TableSprite& rack = TableSprite::create(stage().root(), {}, 400);
    TableSprite& bottle = TableSprite::create(stage().root(), {}, 450);
    rack.node().setPosition({100, 100});
    bottle.setDepthRowId(2);
    bottle.attachTo(rack);
    rack.setDepthRowId(5);
    // A child's depth adds to its parent's, so the sum is where the bottle is drawn. It stays at
    // its own 450 plus 1000 for each of its two rows, although the rack changes row after the
    // bottle was attached.
    EXPECT_EQ(rack.node().depth() + bottle.node().depth(), 2450);
    EXPECT_THAT(bottle.node().worldPosition(), IsAt(0, 0));
}

TEST(TableTexturesTest, FramePiecesLieWhereTheAtlasHasThem) {
    // A rectangle is given by its two corners, so the first piece is 98 pixels square, from 201 to
    // 299.
    const std::pair<TablePiece, Rect> cases[] = {
        {TableTextures::activeEven(), {{201, 101}, {299, 199}}},
        {TableTextures::innerBorder({0, -1}), {{244, 200}, {256, 244}}},
        {TableTextures::innerBorder({-1, 1}), {{200, 256}, {244, 300}}},
        {TableTextures::outerAngle({-1, -1}), {{400, 400}, {444, 444}}},
        {TableTextures::sideBorder({1, -1}, {0, -1}, false), {{356, 400}, {400, 444}}},
        {TableTextures::sideBorder({1, -1}, {1, 0}, false), {{56, 100}, {100, 144}}},
        {TableTextures::sideBorder({-1, 1}, {-1, 0}, true), {{400, 256}, {444, 300}}},
    };
    for (const auto& [piece, pixels] : cases) {
        EXPECT_EQ(piece.textureRect(), pixels);
    }
}

TEST_F(BoardPartsTest, ATutorialShadeCoversAllButTheOpenCellsAndTheBooster) {
    // Three columns on a side of 900 make cells of 100 pixels. The booster lies well to the left
    // of the board, so its hole and those of the cells do not overlap.
    start(BoardPreview::sketchLevel({"r. r. g.", "b. y. v."}), {.side = 900});
    Node& booster = stage().root().addChild();
    booster.setSize({80, 80});
    booster.setPosition({-600, 100});
    auto* shade = show(R"(<TableRenderer tilesSprite="board/tiles-tutorial"/>)").component<TableRenderer>();
    shade->createInvertedTableForBoosterUsage(std::vector<Point>{{0, 1}, {1, 1}}, animation(), &booster);

    DrawList list(stage().viewport());
    shade->draw(list, {}, Color::white());
    float covered = 0;
    const std::vector<Vertex>& vertices = list.batches().front().vertices;
    // Every four vertices are one quad, with opposite corners at 0 and 2. Overlapping quads would
    // be counted twice, so the sum also proves that the shade is nowhere doubled. Only the first
    // batch is read, so the shade has to fit into one.
    for (std::size_t quad = 0; quad < vertices.size(); quad += 4) {
        const glm::vec2 size = vertices[quad + 2].position - vertices[quad].position;
        covered += std::abs(size.x * size.y);
    }
    EXPECT_NEAR(covered, 1920 * 1080 - 2 * 100 * 100 - 80 * 80, 2);
}

} // namespace
} // namespace zovav
