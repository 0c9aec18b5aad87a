/*
 * Checks the map's projection from iso space to the screen, the depth order worked out from it,
 * and the IsoTransform that applies both to a stage node. The plain tests pin numbers from static
 * functions; the stage tests make an object under the root and read back its node's position and
 * depth, or cast a ray at its collider. Two depths run in opposite directions: a smaller iso depth
 * is nearer, and toNodeDepth turns it into a larger node depth.
 */
#include "world/map/Isometric.h"
#include "stage/StageFixture.h"
#include "stage/input/PolygonCollider.h"
#include "world/map/HeuristicSorting.h"
#include "world/map/IsoTransform.h"
#include "world/map/IsoTransform3D.h"

namespace zovav {
namespace {

MATCHER_P3(IsNear3, x, y, z, "") {
    *result_listener << "which is (" << arg.x << ", " << arg.y << ", " << arg.z << ")";
    return std::abs(arg.x - x) < 1e-4f && std::abs(arg.y - y) < 1e-4f && std::abs(arg.z - z) < 1e-4f;
}

TEST(IsometricTest, TheGroundAxesMakeATwoToOneDiamond) {
    EXPECT_THAT(Isometric::IsoToScreen({1, 0, 0}), IsNear3(0.70711f, 0.35355f, 0.61237f));
    EXPECT_THAT(Isometric::IsoToScreen({0, 1, 0}), IsNear3(0.0f, 0.86603f, -0.5f));
    EXPECT_THAT(Isometric::IsoToScreen({-1, 0, 1}), IsNear3(-1.41421f, 0.0f, 0.0f));
    for (const glm::vec3 point : {glm::vec3{3, -2, 7.5f}, glm::vec3{-40, 0.25f, 12}}) {
        EXPECT_THAT(Isometric::ScreenToIso(Isometric::IsoToScreen(point)), IsNear3(point.x, point.y, point.z));
    }
}

TEST(IsometricTest, BoxesFurtherBackOrLowerLieDeeper) {
    const glm::vec3 unit{1, 1, 1};
    // The depth of the corner nearest the viewer, (-0.5, 0.5, -0.5): x and z give -0.5 * 0.61237
    // each and height gives 0.5 * -0.5, so -0.61237 - 0.25 = -0.86237.
    EXPECT_NEAR(HeuristicSorting::getZCoordinate({0, 0, 0}, unit, {0, 0, 0}), -0.86237f, 1e-4f);
    EXPECT_NEAR(HeuristicSorting::getZCoordinate({0, 0, 0}, unit, {2, 0, 2}) -
                    HeuristicSorting::getZCoordinate({0, 0, 0}, unit, {0, 0, 0}),
                2.44949f, 1e-4f);
    EXPECT_LT(HeuristicSorting::getZCoordinate({0, 0, 0}, {1, 3, 1}, {0, 0, 0}),
              HeuristicSorting::getZCoordinate({0, 0, 0}, unit, {0, 0, 0}));
    // Nearer is drawn later, and nonsense stays within the panel.
    EXPECT_GT(HeuristicSorting::toNodeDepth(-1), HeuristicSorting::toNodeDepth(1));
    EXPECT_EQ(HeuristicSorting::toNodeDepth(std::numeric_limits<float>::quiet_NaN()), 0);
    EXPECT_EQ(HeuristicSorting::toNodeDepth(-1e30f), 100'000'000);
}

TEST(IsometricTest, ACharacterSortsAgainstAFenceByWhichSideItStandsOn) {
    // A piece of fence two units along z, 0.9 high, anchored as the map's build anchors it for a walker at its centre.
    const glm::vec3 size{0.2f, 0.9f, 2};
    const glm::vec3 at{-10.5f, 0.45f, -7};
    // 1.1 is half of the two ground sides, (0.2 + 2) / 2. Times 2.2, the anchor of about 0.574
    // gives 1.1 units plus 0.1 / 0.61237, which is a further 0.1 of depth.
    const float anchor = (1.1f + 0.1f / 0.61237f) / 2.2f;
    const float fence = HeuristicSorting::getZCoordinate({anchor, 0, anchor}, size, at);
    const auto character = [](glm::vec3 feet) {
        return HeuristicSorting::getZCoordinate(IsoTransform3D::WalkerAnchor, IsoTransform3D::WalkerSize, feet);
    };
    // Half a unit inside, where Grandpa waits by the fence: behind it, so drawn under it.
    for (const float z : {-7.4f, -7.0f, -6.6f}) {
        // A step along z changes depth as much as one along x, so the order has to hold along the
        // fence's length, not just at its middle.
        EXPECT_GT(character({-10, 0, z}), fence) << z;
    }
    // Half a unit outside: drawn over it.
    for (const float z : {-7.4f, -7.0f, -6.6f}) {
        EXPECT_LT(character({-11, 0, z}), fence) << z;
    }
}

class IsoTransformTest : public StageFixture {
protected:
    IsoTransform& object() { return stage().root().addChild("object").add<IsoTransform>(); }
};

TEST_F(IsoTransformTest, APositionPlacesTheNodeButASizeWaitsForTheNextMove) {
    IsoTransform& iso = object();
    iso.setInitialPositionAndSize({1, 0, 0}, {1, 1, 1});
    EXPECT_THAT(iso.node().position(), IsAt(0.70711f, 0.35355f));
    const int depth = iso.node().depth();
    EXPECT_EQ(depth, HeuristicSorting::toNodeDepth(HeuristicSorting::getZCoordinate({}, {1, 1, 1}, {1, 0, 0})));

    iso.setSize({1, 4, 1});
    EXPECT_EQ(iso.node().depth(), depth);
    // The same position again: placing the node is what brings the new size into its depth.
    iso.setPosition({1, 0, 0});
    EXPECT_GT(iso.node().depth(), depth);
}

TEST_F(IsoTransformTest, ALongClickFallsBackToTheShortOne) {
    IsoTransform& iso = object();
    EXPECT_FALSE(iso.handleLongClick());
    std::string calls;
    iso.signalOnClick = [&] {
        calls += "short ";
        return true;
    };
    iso.longClickHandler = [&](IsoTransform&) {
        calls += "long ";
        return false;
    };
    // The long handler's false hands the click on, and the true returned here is the short
    // handler's.
    EXPECT_TRUE(iso.handleLongClick());
    EXPECT_EQ(calls, "long short ");
}

TEST_F(IsoTransformTest, TheFloorOutlineMissesTheWallsAbove) {
    IsoTransform& iso = object();
    iso.setInitialPositionAndSize({0, 0, 0}, {2, 1, 2});
    stage().finishFrame();
    const auto hits = [&](glm::vec3 isoPoint) {
        // The box is centred on the origin, so a projected iso point is also a point local to its
        // node. Its depth plays no part in the hit.
        const glm::vec3 scene = Isometric::IsoToScreen(isoPoint);
        return PolygonCollider::rayCast(stage().root(), iso.node().toWorld({scene.x, scene.y})) != nullptr;
    };
    iso.colliderType = IsoTransform::ColliderType::BottomOfCube;
    iso.updateCollider();
    EXPECT_TRUE(hits({0.9f, -0.5f, -0.9f}));
    // Lands on the screen at about (0.707, 0.036), while the floor's diamond reaches up to only
    // -0.08 at that x.
    EXPECT_FALSE(hits({0, 0.45f, -1})); // the front wall, above the floor
    EXPECT_FALSE(hits({1.1f, -0.5f, 0}));

    iso.colliderType = IsoTransform::ColliderType::FullCubeCollider;
    iso.updateCollider();
    EXPECT_TRUE(hits({0, 0.45f, -1}));
    EXPECT_TRUE(hits({0, 0.5f, 0})); // the lid
    EXPECT_FALSE(hits({0, 1.5f, 0}));
}

} // namespace
} // namespace zovav
