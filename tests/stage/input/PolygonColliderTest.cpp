#include "stage/input/PolygonCollider.h"
#include "stage/StageFixture.h"

namespace zovav {
namespace {

class PolygonColliderTest : public StageFixture {
protected:
    /// A diamond twice as wide as high round a node at `position`.
    static PolygonCollider& diamond(Node& parent, std::string name, glm::vec2 position, int depth = 0, int layer = 0) {
        Node& node = parent.addChild(std::move(name));
        node.setPosition(position);
        node.setDepth(depth);
        auto& collider = node.add<PolygonCollider>();
        collider.setPoints({{-100, 0}, {0, 50}, {100, 0}, {0, -50}, {-100, 0}});
        collider.setLayer(layer);
        return collider;
    }

    static std::string hitAt(const Node& root, glm::vec2 point, int mask = PolygonCollider::kAllLayers) {
        const PolygonCollider* hit = PolygonCollider::rayCast(root, point, mask);
        return hit ? hit->node().name() : "";
    }
};

TEST_F(PolygonColliderTest, APointIsInsideByTheOutlineNotTheBox) {
    Node& root = stage().root().addChild("world");
    const PolygonCollider& shape = diamond(root, "a", {0, 0});
    EXPECT_TRUE(shape.contains({0, 0}));
    EXPECT_TRUE(shape.contains({90, 4}));
    EXPECT_FALSE(shape.contains({90, 40})); // inside the box, outside the diamond
    EXPECT_FALSE(shape.contains({-101, 0}));
    EXPECT_FALSE(PolygonCollider().contains({0, 0})); // no outline
}

TEST_F(PolygonColliderTest, TheRayHitsTheFrontColliderOnTheMaskedLayers) {
    Node& root = stage().root().addChild("world");
    root.setScale(2);
    diamond(root, "back", {0, 0});
    diamond(root, "front", {20, 0}, 1);
    diamond(root, "later", {-20, 0});
    diamond(root, "hidden", {0, 0}, 5).node().setActive(false);
    diamond(root, "ignored", {0, 0}, 9, 2);
    stage().finishFrame();

    // Screen points, through the world's scale of 2.
    EXPECT_EQ(hitAt(root, {40, 0}, ~(1 << 2)), "front");
    EXPECT_EQ(hitAt(root, {40, 0}), "ignored");
    EXPECT_EQ(hitAt(root, {-200, 0}, ~(1 << 2)), "later"); // equal depths: the later one is drawn over
    EXPECT_EQ(hitAt(root, {-250, 0}, ~(1 << 2)), "");
    EXPECT_EQ(hitAt(root, {0, 0}, 0), "");
}

} // namespace
} // namespace zovav
