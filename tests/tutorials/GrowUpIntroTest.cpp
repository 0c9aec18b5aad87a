/*
 * Checks where the nest and the tutorial arrow end up once the grow-up event's intro has framed
 * the map. For each of three screen shapes it starts the event, sets up the nest, starts the intro
 * and lets it settle, then measures world positions. The arrow is tested by geometry against the
 * intro's own angle constant, so changing that angle alone needs no change here.
 */
#include "drive/Camera.h"
#include "drive/Driver.h"
#include "events/growup/GrowUpEventManager.h"
#include "events/growup/GrowUpEventRoute.h"
#include "shell/scenes/GameScene.h"
#include "stage/Stage.h"
#include "support/SourceDir.h"
#include "tutorials/hub/Tutorial_GrowUpEventIntro.h"
#include "world/map/IsoTransform.h"
#include "world/map/buildings/BuildingBase.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <gmock/gmock.h>

namespace zovav {
namespace {

// The zoom glides in after the intro has placed the camera and the arrow; both must still be on the nest after it.
TEST(GrowUpIntroFrame, TheNestStandsAThirdDownWithTheArrowAimedAtItOnEveryScreen) {
    for (const glm::ivec2 size : {glm::ivec2{1024, 768}, glm::ivec2{1280, 720}, glm::ivec2{1680, 720}}) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        Camera camera;
        Driver driver({.size = size, .profileDir = sourceDir() / "tests/game/profiles"}, camera);
        driver.run("profile regular\n pass-levels 40");
        GrowUpEventManager::Instance().startGrowUpEvent();
        GameScene& scene = driver.scene();
        GrowUpEventRoute::initNest(scene, true, [] {});
        Tutorial_GrowUpEventIntro::startTutorial(scene, [] {});
        driver.run("wait 2\n expect tutorialArrow");

        const auto* nest = scene.node().findFirst<GrowUpEventBuilding>();
        const Node* arrow = scene.node().findNode("tutorialArrow");
        ASSERT_TRUE(nest && nest->parentTransform && arrow);
        const glm::vec2 at = nest->parentTransform->node().worldPosition();
        const Rect screen = Stage::Instance().root().worldRect();
        // World y grows upwards, so the distance is taken from the top edge. The share of the
        // height must lie between about 0.293 and 0.373.
        EXPECT_NEAR((screen.max.y - at.y) / screen.height(), 1.0f / 3, 0.04f);
        // Sideways the nest has to be in the middle half: on a screen from 0 to 1280, between 320
        // and 960.
        EXPECT_GT(at.x, screen.min.x + screen.width() / 4);
        EXPECT_LT(at.x, screen.max.x - screen.width() / 4);

        // The nest lies ahead of the arrow, on its line.
        const float angle = glm::radians(Tutorial_GrowUpEventIntro::kArrowAngle);
        // Unit vector of the arrow's pointing direction: angle 0 gives (-1, 0), to the left, and
        // 90 degrees gives (0, -1), downwards.
        const glm::vec2 ahead{-std::cos(angle), -std::sin(angle)};
        const glm::vec2 toNest = at - arrow->worldRect().center();
        EXPECT_GT(glm::dot(toNest, ahead), 0);
        // With a unit vector, the cross product's size is the nest's distance from the arrow's
        // line. For ahead (-1, 0) and toNest (-200, 20), the dot product is 200, so the nest is in
        // front, and the distance is 20, within the 30 allowed.
        EXPECT_LT(std::abs(ahead.x * toNest.y - ahead.y * toNest.x), 30);
        driver.finish();
    }
}

} // namespace
} // namespace zovav
