/*
 * Tests sprites, a shade with a hole, rows and grids by the geometry that they end up with. The
 * fixture registers sprites without a texture page, since only their sizes and shapes matter here.
 * Sprites and the shade are judged by the triangles and vertices in a DrawList, rows and grids by
 * the sizes and positions of their nodes. The stage is centred on 0 with y pointing up, which the
 * expected numbers rely on.
 */
#include "stage/StageFixture.h"
#include "stage/draw/Atlas.h"
#include "stage/draw/DrawList.h"
#include "stage/widgets/ColorWidget.h"
#include "stage/widgets/Label.h"
#include "stage/widgets/Layouts.h"

namespace zovav {
namespace {

class WidgetsTest : public StageFixture {
protected:
    WidgetsTest() {
        Atlas::Instance().add({"test/plain", nullptr, {200, 100}, {{0, 0}, {200, 100}}, {{0, 0}, {1, 1}}, {}});
        // The picture fills only the left 50 of the sprite's 100 units; the rest is empty but
        // still counts for its size.
        Atlas::Instance().add({"test/trimmed", nullptr, {100, 100}, {{0, 0}, {50, 100}}, {{0, 0}, {1, 1}}, {}});
        Atlas::Instance().add(
            {"test/sliced", nullptr, {100, 100}, {{0, 0}, {100, 100}}, {{0, 0}, {1, 1}}, {30, 30, 30, 30}});
        // Something in its top left and bottom right quarters alone.
        Atlas::Instance().add({"test/corners",
                               nullptr,
                               {200, 100},
                               {{0, 0}, {200, 100}},
                               {{0, 0}, {1, 1}},
                               {},
                               {2, 2},
                               {true, false, false, true}});
    }

    /// The area of the drawn triangles, and the box around them.
    static std::pair<float, Rect> paintedArea() {
        DrawList list;
        stage().draw(list);
        float area = 0;
        std::optional<Rect> bounds;
        for (const DrawList::Batch& batch : list.batches()) {
            for (std::size_t i = 0; i < batch.indices.size(); i += 3) {
                const auto corner = [&](std::size_t offset) {
                    return batch.vertices[static_cast<std::size_t>(batch.indices[i + offset])].position;
                };
                // Half the determinant of two edges is the triangle's area, and abs makes it
                // independent of the winding. Triangles that overlap are counted twice, so double
                // painting shows as too large an area.
                area += std::abs(Affine{corner(1) - corner(0), corner(2) - corner(0)}.determinant()) / 2;
            }
            for (const Vertex& vertex : batch.vertices) {
                const Rect point{vertex.position, vertex.position};
                // The first vertex starts the box. Starting from an empty Rect would pull the
                // origin into it.
                bounds = bounds.value_or(point).united(point);
            }
        }
        return {area, bounds.value_or(Rect{})};
    }
};

TEST_F(WidgetsTest, SpritesCoverWhatTheirModeSays) {
    // Each case holds attributes, the expected box and the share of it that is painted. "fit"
    // scales 200 by 100 down to 100 by 50 to stay within 100 by 100, while "cover" fills that
    // square and cuts off the sides. A quarter filled to the left is the rightmost 50 of 200
    // units. Flipped and held by its left side, the trimmed sprite spans 0 to 100 with its picture
    // at 50 to 100. The sliced sprite also has to fit a width of 20, less than its borders of 30
    // and 30.
    const std::tuple<const char*, Rect, float> cases[] = {
        {R"(sprite="test/plain")", {{-100, -50}, {100, 50}}, 1},
        {R"(sprite="test/plain" height="50")", {{-50, -25}, {50, 25}}, 1},
        {R"(sprite="test/plain" size="100" mode="fit")", {{-50, -25}, {50, 25}}, 1},
        {R"(sprite="test/plain" size="100" mode="cover")", {{-50, -50}, {50, 50}}, 1},
        {R"(sprite="test/plain" size="500 150" mode="tiled")", {{-250, -75}, {250, 75}}, 1},
        {R"(sprite="test/plain" amount="0.25" fillTo="left")", {{50, -50}, {100, 50}}, 1},
        {R"(sprite="test/plain" amount="0.75" fillTo="radial")", {{-100, -50}, {100, 50}}, 0.75f},
        {R"(sprite="test/trimmed" size="200")", {{-100, -100}, {0, 100}}, 1},
        {R"(sprite="test/trimmed" flip="x" pivot="left")", {{50, -50}, {100, 50}}, 1},
        {R"(sprite="test/sliced" width="400")", {{-200, -50}, {200, 50}}, 1},
        {R"(sprite="test/sliced" size="20 100")", {{-10, -50}, {10, 50}}, 1},
        {R"(sprite="test/corners")", {{-100, -50}, {100, 50}}, 0.5f},
        {R"(sprite="test/corners" amount="0.25")", {{-100, 0}, {-50, 50}}, 1},
    };
    for (const auto& [attributes, expected, share] : cases) {
        SCOPED_TRACE(attributes);
        Node& root = show(std::string("<sprite ") + attributes + "/>");
        const auto [area, bounds] = paintedArea();
        EXPECT_THAT(bounds.min, IsAt(expected.min.x, expected.min.y));
        EXPECT_THAT(bounds.max, IsAt(expected.max.x, expected.max.y));
        EXPECT_NEAR(area, expected.width() * expected.height() * share, 1);
        // Otherwise this sprite would still be drawn and counted in the next case.
        root.destroy();
    }
}

TEST_F(WidgetsTest, NothingIsDrawnInsideAHole) {
    auto& shade = *show(R"(<color fill="screen"/>)").component<ColorWidget>();
    // A capsule by default; with small corners, nearly the whole rectangle.
    const struct {
        std::optional<float> corner;
        glm::vec2 inside, outside;
    } cases[] = {{std::nullopt, {940, 400}, {940, 440}}, {10.0f, {940, 440}, {948, 448}}};
    for (const auto& [corner, inside, outside] : cases) {
        // The hole spans x 650 to 950 and y 350 to 450. As a capsule its right end is an arc of
        // radius 50 around (900, 400): (940, 400) is 40 away and inside, (940, 440) about 57 and
        // outside. With corners of 10 the arc's centre is (940, 440), and (948, 448) is about 11
        // away, just outside.
        shade.setHole(Rect::centered({800, 400}, {300, 100}), corner);
        DrawList list;
        stage().draw(list);

        ASSERT_EQ(list.batches().size(), 1u);
        for (const Vertex& vertex : list.batches()[0].vertices) {
            EXPECT_TRUE(vertex.color.a == 0 || !shade.isInHole(vertex.position));
        }
        // A point one unit in from the corner of the 1920 by 1080 screen: the shade still reaches
        // that far with the hole cut.
        EXPECT_TRUE(list.batches()[0].bounds.contains({-959, -539}));
        EXPECT_TRUE(shade.isInHole(inside));
        EXPECT_FALSE(shade.isInHole(outside));
    }
}

TEST_F(WidgetsTest, RowsFollowTheirChildren) {
    Node& row = show(R"(<row gap="10" padding="5" align="start">
                          <node id="back" fill="0"/>
                          <node id="icon" size="50" pivot="bottom-left"/>
                          <column id="inner"><label id="price" raw="5" height="80"/></column>
                        </row>)");
    get<Label>("price").setText("12 345");
    runFrames();
    const float textWidth = get<Label>("price").textSize().x;
    // Across, padding 5, icon 50, gap 10, the text and padding 5 make 70 plus the text; upwards,
    // 80 and twice 5 make 90. "back" fills the row and takes no place of its own in it.
    EXPECT_THAT(get("back").size(), IsAt(70 + textWidth, 90));
    // The row's left edge is at -35 - textWidth / 2 and its top at 45. Within the padding the icon
    // starts 5 further right and reaches from 40 down to -10, whatever its pivot.
    EXPECT_THAT(get("icon").worldRect().min, IsAt(-30 - textWidth / 2, -10));

    get("icon").setActive(false);
    // No frame runs before the check, so the row is laid out by a direct call. The column is then
    // alone in it, and the price lands in the middle.
    row.component<Stack>()->reposition();
    EXPECT_THAT(get("price").worldPosition(), IsAt(0, 0));
}

TEST_F(WidgetsTest, AGridCentresItsLastRow) {
    Node& grid = show(R"(<grid cell="100 50" columns="3" pivot="top"><node repeat="5" id="cell$n"/></grid>)");
    EXPECT_THAT(grid.size(), IsAt(300, 100));
    // Positions count from the middle of the grid's top edge. The last row has two cells, 200 wide
    // in all, so their centres are at -50 and 50.
    EXPECT_THAT(get("cell1").position(), IsAt(-100, -25));
    EXPECT_THAT(get("cell5").position(), IsAt(50, -75));
}

} // namespace
} // namespace zovav
