/*
 * Sends a walker along a small graph and checks where it goes, which way points it reserves and
 * how each walk is reported. A walk marks the points ahead of it as taken and frees them as it
 * passes or ends, and its callback is called once, with success or failure. The note() callbacks
 * write that down in order, so "a-b+" means that walk a failed and then b arrived. The graph is
 * shared by the walkers of a test, so the marks of one are visible to the others.
 */
#include "world/map/walking/WalkController.h"

#include "stage/StageFixture.h"
#include "stage/WorldCamera.h"
#include "world/map/IsoInput.h"
#include "world/map/IsoTransform3D.h"
#include "world/map/Isometric.h"
#include "world/map/SerWorld.h"

#include <glm/geometric.hpp>

namespace zovav {
namespace {

/// A walker on a row of way points 1 - 2 - 3 - 4, two units apart along x, with a spur 2 - 5 along z.
class WalkControllerTest : public StageFixture {
protected:
    WalkControllerTest() : graph(std::make_shared<Graph>()) {
        // The way points get the ids 1 to 5 in the order of creation, and the pairs below rely on
        // that.
        for (const glm::vec3 at : {glm::vec3{0, 0, 0}, {2, 0, 0}, {4, 0, 0}, {6, 0, 0}, {2, 0, 2}}) {
            graph->createVertex(at).heroId = static_cast<int>(TrackHeroType::MainHero);
        }
        for (const auto& [a, b] : {std::pair{1, 2}, {2, 3}, {3, 4}, {2, 5}}) {
            graph->connectVertex(*graph->getVertex(a), *graph->getVertex(b));
        }
        // Comes last, because makeWalker() places the walker on way point 1 and needs the finished
        // graph.
        walker = &makeWalker("girl");
    }

    WalkController& makeWalker(const std::string& name) {
        Node& node = stage().root().addChild(name);
        auto& iso = node.add<IsoTransform3D>();
        auto& walk = node.add<WalkController>();
        // The transform, the track and the graph are set before the walker is placed, as the
        // placing uses them.
        walk.isoTr = &iso;
        walk.heroTrack = TrackHeroType::MainHero;
        walk.setGraph(graph);
        walk.walkToGraphVertexImmediate(vertex(1), WalkTargetAction::Auto);
        return walk;
    }

    GraphVertex& vertex(int id) const { return *graph->getVertex(id); }
    glm::vec3 at() const { return walker->isoTr->Position(); }

    CallbackSuccess note(char letter) {
        return [this, letter](bool success) {
            heard += letter;
            heard += success ? '+' : '-';
        };
    }

    std::shared_ptr<Graph> graph;
    WalkController* walker = nullptr;
    std::string heard;
};

TEST_F(WalkControllerTest, AWalkReservesItsWayPointsFreesEachAsPassedAndArrivesFacingTheViewer) {
    int starts = 0;
    walker->signalOnWalkStart.add(nullptr, [&starts] { ++starts; });
    walker->walkToGraphVertex(vertex(4), WalkTargetAction::RotateToCamera, note('a'));
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(vertex(3).isOnActiveWalkingPath && vertex(4).isOnActiveWalkingPath);

    // At 4.5 the walker is past way point 3 at x = 4 and still short of way point 4 at x = 6.
    ASSERT_TRUE(runUntil([this] { return at().x > 4.5f; }));
    EXPECT_FALSE(vertex(3).isOnActiveWalkingPath);
    EXPECT_TRUE(vertex(4).isOnActiveWalkingPath);
    EXPECT_NEAR(walker->isoTr->Rotation(), 90, 0.01f) << "facing along +x";
    EXPECT_GT(walker->walkSpeed(), 0.5f);

    ASSERT_TRUE(runUntil([this] { return !heard.empty(); }));
    EXPECT_EQ(heard, "a+");
    EXPECT_FALSE(vertex(4).isOnActiveWalkingPath);
    EXPECT_FLOAT_EQ(walker->getTargetRotation(), WalkController::FACE_CAMERA_ANGLE);
    // The callback comes with the turn only one frame old. From 90 to the target -135, which is
    // the same as 225, is 135 degrees upwards and 225 downwards, so the angle grows.
    EXPECT_NEAR(walker->isoTr->Rotation(), 90 + 500 * kFrame, 0.01f) << "the short way round, at 500 degrees a second";
    runSeconds(1);
    // The remainder makes 225 and -135 count as the same direction.
    EXPECT_NEAR(std::remainder(walker->isoTr->Rotation() + 135, 360.0f), 0, 0.01f);
    EXPECT_LT(walker->walkSpeed(), 0.05f);
}

TEST_F(WalkControllerTest, ATargetWithinReachIsTakenAtOnceWithoutAWalk) {
    int starts = 0;
    walker->signalOnWalkStart.add(nullptr, [&starts] { ++starts; });
    // The target is 0.004 from the walker. The callback runs before the call returns, and the
    // position is still set exactly.
    walker->walkToPoint(GraphPoint(&vertex(1), &vertex(2), {0.004f, 0, 0}), WalkTargetAction::Auto, note('a'));
    EXPECT_EQ(heard, "a+");
    EXPECT_EQ(starts, 0);
    EXPECT_FLOAT_EQ(at().x, 0.004f);
}

TEST_F(WalkControllerTest, EachWalkReportsOnceWhetherReplacedCancelledOrWithoutARoute) {
    walker->walkToGraphVertex(vertex(4), WalkTargetAction::Auto, note('a'));
    walker->walkToGraphVertex(vertex(5), WalkTargetAction::Auto, note('b'));
    EXPECT_EQ(heard, "a-");
    EXPECT_FALSE(vertex(4).isOnActiveWalkingPath);
    walker->cancelCurrentWalking();
    // The second call finds no walk left and so must not report b again.
    walker->cancelCurrentWalking();
    EXPECT_EQ(heard, "a-b-");

    // Way point 3 is the only link to 4. Given to another track, it leaves this walker without a
    // route.
    vertex(3).heroId = static_cast<int>(TrackHeroType::Granny);
    walker->rotateToAngleImmediately(30);
    walker->walkToGraphVertex(vertex(4), WalkTargetAction::RotateToCamera, note('c'));
    EXPECT_EQ(heard, "a-b-c-");
    EXPECT_FALSE(walker->isWalking());
    // The walk asked to face the camera, but without a route the walker is not turned and keeps
    // the 30 degrees set above.
    EXPECT_FLOAT_EQ(walker->getTargetRotation(), 30);

    walker->walkToPoint(std::nullopt, WalkTargetAction::Auto, note('d'));
    EXPECT_EQ(heard, "a-b-c-d-");
    EXPECT_THAT(logText(), testing::HasSubstr("No start or end points found"));
}

TEST_F(WalkControllerTest, AStrictPointOffTheGraphIsWalkedToFromTheNearestPointAndStoppedShortOf) {
    // 3 units from the row's point (4, 0, 0).
    walker->walkStrictToPoint({4, 0, -3}, 0.5f, WalkTargetAction::Auto, note('a'));
    ASSERT_TRUE(runUntil([this] { return !heard.empty(); }));
    EXPECT_EQ(heard, "a+");
    // The walk leaves the graph at (4, 0, 0) and ends 0.5 before z = -3, which is z = -2.5.
    EXPECT_NEAR(glm::distance(at(), glm::vec3(4, 0, -2.5f)), 0, 0.03f);

    walker->walkStrictToPoint({4, 0, -3}, 5, WalkTargetAction::Auto, note('b'));
    ASSERT_TRUE(runUntil([this] { return heard.size() == 4; }));
    // A stopping distance of 5 exceeds the 3 units between graph and target, so the walk ends on
    // the graph's nearest point, even though the walker had already stood closer.
    EXPECT_NEAR(glm::distance(at(), glm::vec3(4, 0, 0)), 0, 0.03f);

    walker->walkToGraphVertex(vertex(1), WalkTargetAction::Auto, note('c'));
    // No point of the graph is near enough to this target. The call fails at once and leaves walk
    // c running, with nothing reported for it.
    walker->walkStrictToPoint({40, 0, 40}, 0, WalkTargetAction::Auto, note('d'));
    EXPECT_EQ(heard, "a+b+d-");
    EXPECT_TRUE(walker->isWalking()) << "the walk goes on";
}

TEST_F(WalkControllerTest, AWalkerOutOfSightHopsFromPointToPointUnlessItMayNotCutCorners) {
    Node& map = stage().root().addChild("map");
    map.setSize(stage().screenSize());
    map.addChild("camera").add<WorldCamera>();
    auto& camera = map.add<IsoInput>();
    using Border = IsoInput::CameraBorder;
    // The borders lie far out so that the camera can be moved well away from the walker, which
    // stands near the origin.
    camera.setCameraBorders({{Border::Top, {0, 0, 400}, 1},
                             {Border::Right, {400, 0, 0}, 1},
                             {Border::Bottom, {0, 0, -400}, 1},
                             {Border::Left, {-400, 0, 0}, 1}});
    camera.setDay(1);
    runFrames(1);
    camera.setCameraPosition(Isometric::IsoToScreen({200, 0, 200}), false);
    // The walker judges whether it is in view through this input; the other tests leave it unset
    // and see ordinary walking.
    walker->input = &camera;

    walker->walkToGraphVertex(vertex(4), WalkTargetAction::Auto, note('a'));
    std::vector<float> xs;
    for (int frame = 0; frame < 5 && heard.empty(); ++frame) {
        runFrames(1);
        xs.push_back(at().x);
    }
    // One way point a frame: x = 2, 4 and 6, then a fourth frame on the end in which the callback
    // comes and stops the loop.
    EXPECT_THAT(xs, testing::Pointwise(testing::FloatNear(0.01f), std::vector<float>{2, 4, 6, 6}));
    EXPECT_EQ(heard, "a+") << "on the frame after it stood on the end";

    walker->canCutCorners = false;
    walker->walkToGraphVertex(vertex(1), WalkTargetAction::Auto, note('b'));
    runFrames(5);
    // Barred from cutting corners, it walks at its usual pace even out of sight, so five frames
    // barely move it from x = 6.
    EXPECT_GT(at().x, 5.9f);
    EXPECT_TRUE(walker->isWalking());
}

TEST_F(WalkControllerTest, AWalkerThatGoesEndsItsWalkAndNoPointInReachLeavesItWhereItIs) {
    WalkController& other = makeWalker("granny");
    other.walkToGraphVertex(vertex(4), WalkTargetAction::Auto, note('a'));
    other.node().destroy();
    runFrames(1);
    // Destroying the node ends the walk as a failure, so the caller still hears of it and the way
    // points are freed for others.
    EXPECT_EQ(heard, "a-");
    EXPECT_FALSE(vertex(3).isOnActiveWalkingPath || vertex(4).isOnActiveWalkingPath);

    Node& far = stage().root().addChild("far");
    auto& farAway = far.add<IsoTransform>();
    farAway.setPosition({30, 0, 30});
    walker->walkToGraphVertexImmediate(vertex(2), WalkTargetAction::Auto);
    // The target at (30, 0, 30) is too far from the graph, so the call returns false and the
    // walker stays on way point 2.
    EXPECT_FALSE(walker->walkToImmediate(farAway, WalkTargetAction::FaceTarget));
    EXPECT_EQ(at(), vertex(2).position);
    EXPECT_TRUE(walker->walkToImmediatePosition(nullptr, {3.9f, 0, 0.3f}, WalkTargetAction::Auto));
    // The nearest point of the graph lies on the edge from 2 to 3, straight across from the target
    // and 0.3 away, not on a way point.
    EXPECT_NEAR(glm::distance(at(), glm::vec3(3.9f, 0, 0)), 0, 1e-4f);
}

} // namespace
} // namespace zovav
