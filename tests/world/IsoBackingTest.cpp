/*
 * Bakes sprites into the single mesh of an `IsoBacking` and reads back its vertices, indices and
 * draw batches. A test hands over the pieces with `bakeSprite`, closes the set with `finishBaking`
 * and only then looks at the mesh, where the pieces stand sorted by the third component of their
 * position, the greatest first. The checks cover that order, mirroring, colouring, cutting to an
 * outline and starting again after `Destroy`.
 */
#include "world/map/IsoBacking.h"
#include "stage/StageFixture.h"
#include "stage/draw/DrawList.h"
#include "stage/draw/Sprite.h"
#include "stage/draw/Texture.h"
#include "stage/widgets/MeshWidget.h"
#include "world/map/Isometric.h"

namespace zovav {
namespace {

class IsoBackingTest : public StageFixture {
protected:
    IsoBackingTest() : backing(stage().root().addChild("backing").add<IsoBacking>()) {}

    /// A picture of 200 by 100 units, so one scene unit by half of one, whose left half is trimmed away.
    Sprite picture(std::string name) const {
        return {std::move(name), page, {200, 100}, {{100, 0}, {200, 100}}, {{0.5f, 0}, {1, 1}}, {}};
    }

    /// The x of the first vertex of each piece, in the mesh's order.
    std::vector<float> order() const {
        // Reads one vertex in four, so it suits uncut pieces, which are quads. With the left half
        // trimmed away, the first vertex of an unflipped picture lies at the x of its position, so
        // the numbers returned are the ones passed to `bakeSprite`.
        std::vector<float> xs;
        const auto vertices = backing.mesh().vertices();
        for (std::size_t i = 0; i < vertices.size(); i += 4) {
            xs.push_back(vertices[i].position.x);
        }
        return xs;
    }

    // The pictures share this one texture, without which they could not go into a single batch.
    // Their sizes come from the sprites' own fields, so 4 by 4 pixels are enough.
    std::shared_ptr<Texture> page = std::make_shared<Texture>(Image({4, 4}, {255, 255, 255, 255}));
    IsoBacking& backing;
};

TEST_F(IsoBackingTest, PiecesAreMergedDeepestFirstIntoOneDrawCall) {
    backing.bakeSprite(picture("near"), {10, 0, 1}, false, false);
    backing.bakeSprite(picture("far"), {20, 0, 2}, false, false);
    backing.bakeSprite(picture("nearest"), {30, 0, -5}, false, false);
    backing.finishBaking();
    // The depths are 1, 2 and -5, so the second piece comes first and the third last. Three quads
    // of two triangles make the 18 indices.
    EXPECT_THAT(order(), testing::ElementsAre(20, 10, 30));
    EXPECT_EQ(backing.mesh().indices().size(), 18u);

    stage().finishFrame();
    DrawList list;
    stage().draw(list);
    ASSERT_EQ(list.batches().size(), 1u);
    EXPECT_EQ(list.batches()[0].texture, page.get());
}

TEST_F(IsoBackingTest, AFlippedPieceIsMirroredAboutItsPositionWithItsTextureUnchanged) {
    backing.bakeSprite(picture("plain"), {1, 2, 0}, false, false);
    backing.bakeSprite(picture("flipped"), {1, 2, 1}, true, false);
    backing.finishBaking();
    const auto vertices = backing.mesh().vertices();
    ASSERT_EQ(vertices.size(), 8u);
    // The flipped one is deeper, so it comes first: its trimmed half lies left of the position.
    EXPECT_THAT(vertices[0].position, IsAt(1, 1.75f));
    EXPECT_THAT(vertices[1].position, IsAt(0.5f, 1.75f));
    EXPECT_THAT(vertices[4].position, IsAt(1, 1.75f));
    EXPECT_THAT(vertices[5].position, IsAt(1.5f, 1.75f));
    // Vertices 1 and 5 lie on opposite sides of x = 1 yet keep the same texture point: the
    // mirroring is done by the positions alone.
    EXPECT_EQ(vertices[1].uv, vertices[5].uv);
}

TEST_F(IsoBackingTest, AColourChangesOnlyItsPieceAndABakeAfterDestroyStartsAfresh) {
    backing.bakeSprite(picture("a"), {0, 0, 1}, false, false);
    // With depth 2 against 1 this piece takes vertices 0 to 3, and the other one starts at 4.
    IsoBacking::BackingNode* dark = backing.bakeSprite(picture("b"), {5, 0, 2}, false, false);
    backing.finishBaking();
    // Set after the baking, so the colour has to reach vertices that are already in the mesh.
    dark->SetColor({80 / 255.0f, 80 / 255.0f, 80 / 255.0f, 1});
    const auto vertices = backing.mesh().vertices();
    EXPECT_EQ(vertices[0].color, (Rgba{80, 80, 80, 255}));
    EXPECT_EQ(vertices[3].color, (Rgba{80, 80, 80, 255}));
    EXPECT_EQ(vertices[4].color, (Rgba{255, 255, 255, 255}));

    backing.Destroy();
    backing.bakeSprite(picture("c"), {7, 0, 0}, false, false);
    backing.finishBaking();
    EXPECT_THAT(order(), testing::ElementsAre(7));
}

TEST_F(IsoBackingTest, AnOutlineCutsThePieceDownToWhatLiesInsideIt) {
    const Sprite square{"square", page, {200, 200}, {{0, 0}, {200, 200}}, {{0, 0}, {1, 1}}, {}};
    // Outlines are given in scene units relative to the piece's position. The square is one unit
    // wide, so the diamond touches the middle of each side.
    const std::vector<glm::vec2> diamond{{0.5f, 0}, {0, 0.5f}, {-0.5f, 0}, {0, -0.5f}};
    backing.bakeSprite(square, {10, 0, 0}, false, false, diamond);
    backing.bakeSprite(square, {20, 0, 1}, false, false, std::vector<glm::vec2>{{5, 5}, {6, 5}, {6, 6}});
    backing.finishBaking();
    // The piece far off its outline is left with nothing to draw.
    EXPECT_EQ(backing.mesh().indices().size(), 6u);
    // Four corners make two triangles, hence the six indices. The cut leaves the order of the
    // corners open, so they are checked by what holds for each of them and not by index.
    const auto vertices = backing.mesh().vertices();
    ASSERT_EQ(vertices.size(), 4u);
    std::vector<std::pair<glm::vec2, glm::vec2>> corners;
    for (const Vertex& vertex : vertices) {
        corners.emplace_back(vertex.position, vertex.uv);
    }
    // The corners of the diamond, each with the texture's point under it.
    for (const auto& [position, uv] : corners) {
        EXPECT_NEAR(std::abs(position.x - 10) + std::abs(position.y), 0.5f, 1e-5f);
        // The offset from the position runs from -0.5 to 0.5 and the texture from 0 to 1: the
        // corner at (10.5, 0) must show the point (1, 0.5).
        EXPECT_THAT(uv, IsAt(position.x - 10 + 0.5f, position.y + 0.5f));
    }
}

} // namespace
} // namespace zovav
