/*
 * Tests a mesh of a thousand textured quads, and meshes whose indices do not fit their vertices.
 * The fixture's helper builds the quads and hands them to the widget; the first test then
 * recolours ranges of vertices and reads the outcome from a DrawList. The numbers in its checks
 * follow from four vertices and six indices a quad.
 */
#include "stage/widgets/MeshWidget.h"
#include "stage/StageFixture.h"
#include "stage/draw/DrawList.h"
#include "stage/draw/Texture.h"

namespace zovav {
namespace {

class MeshWidgetTest : public StageFixture {
protected:
    /// `count` quads side by side, each of its own colour.
    static MeshWidget& quads(const std::shared_ptr<Texture>& page, int count) {
        auto& mesh = stage().root().addChild("mesh").add<MeshWidget>();
        std::vector<Vertex> vertices;
        std::vector<int> indices;
        for (int i = 0; i < count; ++i) {
            const auto x = static_cast<float>(i * 10);
            // Quad i owns the vertices 4i to 4i + 3, and its two triangles share the corners first
            // and first + 2. All corners start white, so another colour in a check comes from
            // setVertexColor.
            const int first = static_cast<int>(vertices.size());
            for (const glm::vec2 corner : {glm::vec2{0, 0}, {10, 0}, {10, 10}, {0, 10}}) {
                vertices.push_back({corner + glm::vec2{x, 0}, Rgba{255, 255, 255, 255}, corner / 10.0f});
            }
            indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
        }
        mesh.setMesh(page, std::move(vertices), std::move(indices));
        stage().finishFrame();
        return mesh;
    }
};

TEST_F(MeshWidgetTest, AThousandPiecesTakeOneDrawCallOfThoseOnScreenAndKeepTheirColours) {
    auto page = std::make_shared<Texture>(Image({4, 4}, {255, 255, 255, 255}));
    MeshWidget& mesh = quads(page, 1000);
    // Vertices 4 to 7 are the whole second quad. The checks of 3 and 8 below would show colour
    // spilling over on either side.
    mesh.setVertexColor(4, 4, {80, 80, 80, 255});
    mesh.setVertexColor(3996, 100, {0, 0, 0, 255}); // runs past the end

    DrawList list;
    stage().draw(list);
    ASSERT_EQ(list.batches().size(), 1u);
    const DrawList::Batch& batch = list.batches()[0];
    EXPECT_EQ(batch.texture, page.get());
    // From x = 0 on, 10 units apart: those up to the screen's right edge, at 960.
    EXPECT_EQ(batch.indices.size(), 97u * 6);
    // The 97 quads are 0 to 96, the last of which starts at x = 960. Those further right lose
    // their indices but keep their vertices.
    ASSERT_EQ(batch.vertices.size(), 4000u);
    EXPECT_EQ(batch.vertices[3].color, (Rgba{255, 255, 255, 255}));
    EXPECT_EQ(batch.vertices[4].color, (Rgba{80, 80, 80, 255}));
    EXPECT_EQ(batch.vertices[8].color, (Rgba{255, 255, 255, 255}));
    EXPECT_EQ(batch.vertices[3999].color, (Rgba{0, 0, 0, 255}));
}

TEST_F(MeshWidgetTest, IndicesOutsideTheVerticesAreRefused) {
    auto& mesh = stage().root().addChild("mesh").add<MeshWidget>();
    // Index 3 is one past the last of three vertices, and the two indices further down make no
    // whole triangle. Each refusal logs one error.
    mesh.setMesh(nullptr, {Vertex{}, Vertex{}, Vertex{}}, {0, 1, 3});
    EXPECT_TRUE(mesh.indices().empty());
    mesh.setMesh(nullptr, {Vertex{}, Vertex{}, Vertex{}}, {0, 1});
    EXPECT_TRUE(mesh.vertices().empty());
    EXPECT_EQ(takeErrors("cannot have these"), 2);
}

} // namespace
} // namespace zovav
