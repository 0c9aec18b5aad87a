/*
 * Feeds presses, moves, a second finger and the wheel to the map's input and checks where the
 * camera, the zoom and the taps end up. The fixture builds a map with one object, whose handlers
 * and the map's own signal for a tap on nothing write to a shared `events` string. Most tests call
 * `giveBorders` first, because camera requests wait until the borders are known. Input takes
 * effect as frames run, so the tests alternate between the two. Later tests cover glides with a
 * callback, the borders and a changed window.
 */
#include "world/map/IsoInput.h"
#include "stage/StageFixture.h"
#include "stage/WorldCamera.h"
#include "world/map/IsoTransform.h"
#include "world/map/Isometric.h"

#include <glm/geometric.hpp>

namespace zovav {
namespace {

using Border = IsoInput::CameraBorder;

/// A map 40 by 40 iso units round the origin, the camera in its middle and one object to tap at iso (2, 0, 2).
class IsoInputTest : public StageFixture {
protected:
    IsoInputTest() {
        Node& mapNode = stage().root().addChild("map");
        mapNode.setSize(stage().screenSize());
        camera = &mapNode.addChild("camera").add<WorldCamera>();
        map = &mapNode.add<IsoInput>();
        Node& object = camera->node().addChild("bench");
        bench = &object.add<IsoTransform>();
        // The collider is updated after the position, the size and the type are set, since it is
        // built to be hit where the object now is.
        bench->setInitialPositionAndSize({2, 0, 2}, {1, 1, 1});
        bench->colliderType = IsoTransform::ColliderType::FullCubeCollider;
        bench->updateCollider();
        bench->signalOnClick = [this] {
            events += "click ";
            return true;
        };
        bench->longClickHandler = [this](IsoTransform&) {
            events += "long ";
            return true;
        };
        map->signalUnhadledClick.add(nullptr, [this] { events += "nothing "; });
        stage().finishFrame();
    }

    // Each record holds a side, an iso point that its edge passes through, and the day from which
    // it counts. Day 1 puts all four in force.
    void giveBorders() {
        map->setCameraBorders({{Border::Top, {0, 0, 20}, 1},
                               {Border::Right, {20, 0, 0}, 1},
                               {Border::Bottom, {0, 0, -20}, 1},
                               {Border::Left, {-20, 0, 0}, 1}});
        map->setDay(1);
    }

    /// Where the bench is on the screen.
    glm::vec2 benchOnScreen() const {
        const glm::vec3 scene = Isometric::IsoToScreen(bench->Position());
        return camera->worldToScreen({scene.x, scene.y});
    }

    /// Presses, moves by `travel` in `steps` frames and lets go.
    void drag(glm::vec2 from, glm::vec2 travel, int steps = 6) {
        input().press(from);
        runFrames();
        for (int i = 1; i <= steps; ++i) {
            input().move(from + travel * (static_cast<float>(i) / static_cast<float>(steps)));
            runFrames();
        }
        input().release(from + travel);
        runFrames();
    }

    // In the same scene coordinates that `setCameraPosition` takes, unlike the borders, which are
    // in iso units: after a request for {3, 0, 0} has settled, this gives (3, 0).
    glm::vec2 cameraAt() const { return glm::vec2(map->getCameraPosition()); }

    WorldCamera* camera = nullptr;
    IsoInput* map = nullptr;
    IsoTransform* bench = nullptr;
    std::string events;
};

TEST_F(IsoInputTest, TapsAndLongPressesGoToTheObjectUnderThePointer) {
    giveBorders();
    runFrames();
    const glm::vec2 target = benchOnScreen();
    tap(target);
    runFrames();
    // Taking the string out also empties it, so the next check sees only its own events.
    EXPECT_EQ(std::exchange(events, {}), "click ");

    input().press(target);
    runSeconds(0.5f);
    input().release(target);
    runFrames();
    // Exactly one entry: the release that ends a long press must not count as a click too.
    EXPECT_EQ(std::exchange(events, {}), "long ");

    tap(target + glm::vec2(400, 0));
    runFrames();
    EXPECT_EQ(events, "nothing ");
}

TEST_F(IsoInputTest, ThirtyUnitsOfTravelMakeADragThatFlings) {
    giveBorders();
    runFrames();
    const glm::vec2 start = cameraAt();
    const glm::vec2 target = benchOnScreen();

    // 29 units are still a tap, so the click comes although the map has moved a little.
    drag(target, {29, 0});
    EXPECT_EQ(std::exchange(events, {}), "click ");
    EXPECT_LT(cameraAt().x, start.x); // the map followed the finger all the same
    // Lets the map settle, so that what is measured next comes from the second drag alone.
    runSeconds(1);

    const glm::vec2 before = cameraAt();
    // One unit past the limit and to the left: no click, and the camera goes right, against the
    // finger.
    drag(target, {-31, 0});
    EXPECT_EQ(events, "");
    const glm::vec2 released = cameraAt();
    EXPECT_GT(released.x, before.x);
    runSeconds(1);
    EXPECT_GT(cameraAt().x, released.x + 0.01f); // it glides on
    EXPECT_EQ(map->gesture(), IsoInput::Gesture::None);
}

TEST_F(IsoInputTest, AFlingWithoutTimeIsSkipped) {
    giveBorders();
    runFrames();
    input().press({0, 0});
    // The whole gesture passes in frames of zero length, so a speed taken as distance over time
    // would have no finite value. The camera must stay where the release left it.
    runFrame(0);
    input().move({-100, 0});
    runFrame(0);
    input().release({-100, 0});
    runFrame(0);
    const glm::vec2 released = cameraAt();
    runSeconds(1);
    EXPECT_TRUE(std::isfinite(cameraAt().x) && std::isfinite(cameraAt().y));
    EXPECT_THAT(cameraAt(), IsAt(released.x, released.y));
}

TEST_F(IsoInputTest, APinchOverZoomsWhileHeldAndEasesBack) {
    giveBorders();
    runFrames();
    // The fingers go from 200 to 1800 units apart, far more than the zoom range can follow, which
    // pushes the level to its limit.
    input().press({-100, 0});
    input().setSecondFinger(glm::vec2{100, 0});
    runFrames();
    input().move({-900, 0});
    input().setSecondFinger(glm::vec2{900, 0});
    runFrames();
    // The settled range is 0 to 1. A held pinch may go 0.2 above it, and on the way down 0.5 below
    // it.
    EXPECT_FLOAT_EQ(map->zoomLevel(), 1.2f);
    input().setSecondFinger(std::nullopt);
    input().release({-900, 0});
    runSeconds(2);
    EXPECT_NEAR(map->zoomLevel(), 1, 0.001f);
    EXPECT_EQ(events, ""); // lifting both fingers taps nothing

    // The same in reverse, from 1800 down to 20 units apart, starting from the level of 1 that the
    // first pinch eased back to.
    input().press({-900, 0});
    input().setSecondFinger(glm::vec2{900, 0});
    runFrames();
    input().move({-10, 0});
    input().setSecondFinger(glm::vec2{10, 0});
    runFrames();
    EXPECT_FLOAT_EQ(map->zoomLevel(), -0.5f);
    input().setSecondFinger(std::nullopt);
    input().release({-10, 0});
    runSeconds(2);
    EXPECT_NEAR(map->zoomLevel(), 0, 0.001f);
}

TEST_F(IsoInputTest, TheWheelZoomsAboutThePointer) {
    giveBorders();
    runFrames();
    const glm::vec2 pointer{300, 200};
    // The world point under the pointer has to be taken before the wheel turns, for it is what
    // must still lie there when the zoom has ended.
    const glm::vec2 under = camera->screenToWorld(pointer);
    input().move(pointer);
    input().wheel(pointer, 1);
    // The zoom is eased, so it needs time to finish. One notch takes the level from its initial
    // 0.5 to 0.8.
    runSeconds(3);
    EXPECT_NEAR(map->zoomLevel(), 0.8f, 0.001f);
    const glm::vec2 now = camera->screenToWorld(pointer);
    EXPECT_NEAR(glm::distance(now, under), 0, 0.01f);
}

TEST_F(IsoInputTest, ATemporaryZoomReturnsToTheLevelBeforeTheFirst) {
    giveBorders();
    map->setTemporaryZoomLevel(1);
    runSeconds(1);
    map->setTemporaryZoomLevel(0.8f);
    runSeconds(3);
    EXPECT_NEAR(map->zoomLevel(), 0.8f, 0.001f);
    // The level goes 0.5, 1, 0.8 and back to 0.5: a second temporary level must not replace the
    // remembered one with the 1 of the first.
    map->removeTemporaryZoomLevel();
    runSeconds(3);
    EXPECT_NEAR(map->zoomLevel(), 0.5f, 0.001f);
}

TEST_F(IsoInputTest, TheCameraIsAtRestOnlyOnceAGlideAndAZoomHaveEnded) {
    giveBorders();
    runSeconds(3);
    EXPECT_TRUE(map->isAtRest());
    bool arrived = false;
    map->setCameraPosition({3, 0, 0}, true, [&] { arrived = true; });
    // No frame has run since the request, so a waiting glide already counts as movement. The same
    // goes for the zoom below.
    EXPECT_FALSE(map->isAtRest());
    // The callback comes as soon as the camera is within `ArrivalDistance`, which is before the
    // glide has fully ended.
    while (!arrived) {
        runFrames();
    }
    EXPECT_FALSE(map->isAtRest()); // near enough for the waiter, still gliding to rest
    runSeconds(3);
    EXPECT_TRUE(map->isAtRest());
    map->setTemporaryZoomLevel(1);
    EXPECT_FALSE(map->isAtRest());
    runSeconds(3);
    EXPECT_TRUE(map->isAtRest());
}

TEST_F(IsoInputTest, RequestsBeforeTheBordersWaitForThemAndTheLastWins) {
    map->setCameraPosition({5, 1, 0}, false);
    // The third argument chooses between a glide, with true, and placing the camera at once.
    map->setCameraPosition({-3, 2, 0}, true);
    runFrames();
    EXPECT_THAT(cameraAt(), IsAt(0, 0));
    giveBorders();
    // No frame runs after the borders arrive, so the waiting request is carried out on the spot,
    // although it asked for a glide.
    EXPECT_THAT(cameraAt(), IsAt(-3, 2));
}

TEST_F(IsoInputTest, AMapObjectIsFoundOnTheScreenWhereverTheCameraLooksFrom) {
    giveBorders();
    Node& bubble = stage().root().addChild("bubble");
    // Placed away from the origin, so that a result left in screen coordinates instead of the
    // bubble's own would not pass.
    bubble.setPosition({40, -25});
    for (const glm::vec3 at : {glm::vec3{0, 0, 0}, glm::vec3{2, 1, 0}, glm::vec3{-1, 3, 0}}) {
        map->setCameraPosition(at, false);
        // The heights 0, 1 and 3 give the levels 0, a third and 1, so both ends of the zoom range
        // are tried along with three positions.
        map->setTemporaryZoomLevel(at.y / 3);
        runSeconds(1);
        const glm::vec2 expected = bubble.toLocal(benchOnScreen());
        EXPECT_THAT(IsoInput::convertMapToScreenCoordinates(*bench, bubble), IsAt(expected.x, expected.y));
    }
}

TEST_F(IsoInputTest, AGlideRunsTheWaitingCallbackWhenANewOneBegins) {
    giveBorders();
    std::string calls;
    map->setCameraPosition({5, 0, 0}, true, [&] { calls += "first "; });
    map->setCameraPosition({-5, 0, 0}, true, [&] { calls += "second "; });
    // The first waiter is called inside the second request, before a frame has run. Code that
    // waits for a glide is thus not left hanging when another one takes over.
    EXPECT_EQ(calls, "first ");
    map->setCameraPosition({0, 3, 0}, false, [&] { calls += "placed "; });
    EXPECT_EQ(calls, "first second placed "); // placing the camera ends the glide, and its waiter goes on
    map->setCameraPosition({3, 0, 0}, true, [&] { calls += "third "; });
    runSeconds(2);
    EXPECT_EQ(calls, "first second placed third ");
    EXPECT_THAT(cameraAt(), IsAt(3, 0));
}

// Whatever the player did just before or does meanwhile, a glide that is waited on arrives and calls back once, and
// the map answers a drag afterwards.
TEST_F(IsoInputTest, AWaitedGlideArrivesWhateverTheGesturesDo) {
    const glm::vec3 target{4, 2, 0};
    // `before` runs ahead of the waited glide and `during` right after it has been asked for;
    // either may be empty. `arrives` is false where the case itself sends the camera elsewhere:
    // the callback must still come once, but the camera is not expected at the target.
    struct Case {
        const char* name;
        std::function<void()> before;
        std::function<void()> during;
        bool arrives = true;
    };
    // Moves two fingers apart about the origin in ten steps and leaves them down. From 100 to 600
    // each finger goes 50 units a step.
    const auto spread = [this](float from, float to) {
        input().press({-from, 0});
        input().setSecondFinger(glm::vec2{from, 0});
        runFrames();
        for (int step = 1; step <= 10; ++step) {
            const float at = from + (to - from) * static_cast<float>(step) / 10;
            input().move({-at, 0});
            input().setSecondFinger(glm::vec2{at, 0});
            runFrames();
        }
    };
    // Releases at the pointer's present place, so that lifting the fingers adds no travel of its
    // own.
    const auto lift = [this] {
        input().setSecondFinger(std::nullopt);
        input().release(input().pointer());
        runFrames();
    };
    // Unlike `drag` above, this leaves the finger down, so a case can end the gesture itself or
    // keep it held.
    const auto dragBy = [this](glm::vec2 travel) {
        input().press({0, 0});
        runFrames();
        for (int step = 1; step <= 6; ++step) {
            input().move(travel * (static_cast<float>(step) / 6));
            runFrames();
        }
    };
    const Case cases[] = {
        {"the wheel's anchor, then a task's zoom with input off",
         [&] {
             input().move({300, 200});
             input().wheel({300, 200}, 1);
             runSeconds(0.3f);
             map->ignoreInput = true;
             map->setTemporaryZoomLevel(map->getMinZoomLevel());
         },
         {}},
        {"the wheel turned during the glide",
         {},
         [&] {
             input().move({300, 200});
             input().wheel({300, 200}, -1);
         }},
        {"a pinch held through the glide",
         {},
         [&] {
             spread(100, 600);
             runSeconds(1);
             lift();
         }},
        {"a pinch left held when input goes off",
         [&] {
             spread(100, 600);
             map->ignoreInput = true;
         },
         {}},
        {"a drag and its fling during the glide",
         {},
         [&] {
             dragBy({-300, 120});
             input().release({-300, 120});
         }},
        {"a drag left held when input goes off",
         [&] {
             dragBy({-300, 0});
             map->ignoreInput = true;
         },
         {}},
        {"a fling just before",
         [&] {
             dragBy({400, 0});
             input().release({400, 0});
             runFrames();
         },
         {}},
        {"a zoom change", {}, [&] { map->setTemporaryZoomLevel(0.2f); }},
        {"a placement",
         {},
         [&] {
             map->setCameraPosition({-2, 0, 0}, false);
         },
         false},
        {"a second glide",
         {},
         [&] {
             map->setCameraPosition({-2, 0, 0}, true);
         },
         false},
        {"the map hidden", {}, [&] { map->node().setActive(false); }},
    };
    giveBorders();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Undoes what the last case may have left: a hidden map, input switched off, a temporary
        // zoom, a camera elsewhere. The two seconds let the remaining motion die away, so that the
        // cases do not depend on their order. In the first round there is no temporary zoom to
        // remove.
        map->node().setActive(true);
        map->ignoreInput = false;
        map->removeTemporaryZoomLevel();
        map->setCameraPosition({0, 0, 0}, false);
        runSeconds(2);
        callIfSet(test.before);
        int called = 0;
        map->setCameraPosition(target, true, [&] { ++called; });
        callIfSet(test.during);
        runSeconds(4);
        // After four seconds the callback must have come exactly once, so a case that drops it
        // fails as surely as one that repeats it.
        EXPECT_EQ(called, 1);
        if (test.arrives) {
            EXPECT_LT(glm::distance(cameraAt(), glm::vec2(target)), IsoInput::ArrivalDistance);
        }

        // Some cases leave fingers down, the input off or the map hidden, so all of that is
        // cleared before the plain drag that shows the map still answers.
        input().setSecondFinger(std::nullopt);
        input().release(input().pointer());
        map->node().setActive(true);
        map->ignoreInput = false;
        runFrames();
        const glm::vec2 before = cameraAt();
        dragBy({-200, 0});
        EXPECT_GT(cameraAt().x, before.x + 0.1f);
        input().release({-200, 0});
        runFrames();
        EXPECT_EQ(map->gesture(), IsoInput::Gesture::None);
    }
}

TEST_F(IsoInputTest, ADragPastTheBorderSpringsBackInside) {
    giveBorders();
    // Starting left of the middle means that on the way up it is the view's upper left corner that
    // reaches the top edge.
    map->setCameraPosition({-5, 0, 0}, false);
    runFrames();
    // How far the view's upper left corner is over the top edge, across it.
    const float leftCorner = Isometric::IsoToScreen({-20, 0, 20}).x;
    const auto overTopEdge = [&] {
        const Rect view = map->getCameraSize();
        // On the screen the edge rises by 0.5 for each unit to the right, starting at the map's
        // left corner at height 0. The first part is the height of the view's corner above that
        // line; dividing by the root of 1 + 0.5 * 0.5 turns it into the distance at right angles
        // to the edge, so 1 unit of height is about 0.89 across.
        return (view.max.y - 0.5f * (view.min.x - leftCorner)) / std::sqrt(1.25f);
    };
    // The over-drag grows with the camera's zoom value, so the limit is worked out from the
    // present one.
    const float allowance = IsoInput::CameraOverDrag * map->getCameraZoom();
    input().press({0, 0});
    runFrames();
    // The finger ends 4000 units down, far past what the border lets through. The distance must
    // come close to the allowance but not exceed it.
    for (int step = 1; step <= 40; ++step) {
        input().move({0, -100.0f * static_cast<float>(step)});
        runFrames();
    }
    EXPECT_GT(overTopEdge(), allowance * 0.9f);
    EXPECT_LE(overTopEdge(), allowance + 0.001f);
    input().release({0, -4000});
    runSeconds(3);
    EXPECT_LE(overTopEdge(), 0.001f);
}

TEST_F(IsoInputTest, EachBorderTakesTheLatestRecordOfItsTypeByDay) {
    // Asks for a place far above the map, so that the answer is where the top border of the given
    // day stops the camera.
    const auto farUp = [this](int day) {
        map->setDay(day);
        map->setCameraPosition({0, 100, 0}, false);
        runSeconds(2);
        return cameraAt();
    };
    giveBorders();
    const glm::vec2 dayOne = farUp(1);
    // The top has two equal records for day 1 and a wider one for day 5. Day 4 must therefore
    // still give the old limit, and day 5 a farther one.
    map->setCameraBorders({{Border::Top, {0, 0, 20}, 1},
                           {Border::Top, {0, 0, 20}, 1},
                           {Border::Top, {0, 0, 30}, 5},
                           {Border::Right, {20, 0, 0}, 1},
                           {Border::Bottom, {0, 0, -20}, 1},
                           {Border::Left, {-20, 0, 0}, 1}});
    EXPECT_THAT(farUp(4), IsAt(dayOne.x, dayOne.y));
    EXPECT_GT(glm::distance(farUp(5), dayOne), 0.1f);
}

TEST_F(IsoInputTest, AWiderWindowKeepsTheViewInsideTheBorders) {
    giveBorders();
    map->setCameraPosition({-100, 0, 0}, false);
    runFrames();
    const float leftCorner = Isometric::IsoToScreen({-20, 0, 20}).x;
    const float before = map->getCameraSize().min.x;
    // With the camera at height 0 the view's upper corner is one `getCameraZoom` high. The edge
    // climbs by half a unit per unit, so it is at that height twice as far to the right of the
    // map's left corner.
    EXPECT_NEAR(before, leftCorner + 2 * map->getCameraZoom(), 0.01f);

    stage().setViewport(Viewport({2520, 1080}));
    // The view needs time to settle in its new shape before its rectangle is read.
    runSeconds(2);
    // The view is wider on both sides, so its middle moves right for its left edge to stay where it may.
    EXPECT_GT(map->getCameraSize().width(), 2 * map->getCameraZoom() * 2520 / 1080 - 0.01f);
    EXPECT_NEAR(map->getCameraSize().min.x, before, 0.01f);
}

TEST_F(IsoInputTest, APressCalledOffTapsNothing) {
    giveBorders();
    runFrames();
    input().press(benchOnScreen());
    runFrames();
    // Takes the place of a release, so the press on the bench must end without a click and leave
    // no gesture open.
    input().cancel(); // the window lost the focus
    runFrames();
    EXPECT_EQ(events, "");
    EXPECT_EQ(map->gesture(), IsoInput::Gesture::None);
}

} // namespace
} // namespace zovav
