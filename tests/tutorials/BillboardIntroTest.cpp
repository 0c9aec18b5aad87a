/*
 * Checks the billboard intro from both sides. With no billboard on the map, the two entry points
 * must call their continuations and leave the hub usable; with one, the pointing arrow must not
 * cover the guide's speech plate. Both tests steer the game by Driver scripts over stored
 * profiles, the first offline through the fixture, the second with a server and adverts at three
 * screen sizes.
 */
#include "drive/Camera.h"
#include "drive/Driver.h"
#include "hub/scene/ChooseLevelScene.h"
#include "shell/tutorial/TutorialPieces.h"
#include "support/SourceDir.h"
#include "tutorials/hub/Tutorial_MultipleRewardedIntro.h"
#include "world/map/IsoInput.h"
#include "world/map/heroes/WorldHerosController.h"

#include <gmock/gmock.h>

namespace zovav {
namespace {

class BillboardIntroTest : public testing::Test {
protected:
    ITutorialHub& hub() { return *ITutorialHub::of(driver_.scene()); }

    // Declared before driver_, which is built from it: members are constructed in this order and
    // destroyed in reverse, so the camera outlives the driver.
    Camera camera_;
    Driver driver_{{.profileDir = sourceDir() / "tests/game/profiles"}, camera_};
};

TEST_F(BillboardIntroTest, WithoutABillboardOnTheMapTheLaunchChainGoesOnAtOnceAndTheHubStaysFree) {
    // Offline the billboard is not on offer, and its building is hidden.
    driver_.run("profile regular\n pass-levels 15\n restart\n dismiss-until ChooseLevelScene");
    int continued = 0;
    // The counter is read with no driver step in between, so the continuation has to run inside
    // startIntro itself. It is shared with startTutorial below, so a late second call from the
    // first start would make 3 instead of 2.
    Tutorial_MultipleRewardedIntro::startIntro(hub(), [&continued] { ++continued; });
    EXPECT_EQ(continued, 1);
    Tutorial_MultipleRewardedIntro::startTutorial(hub(), [&continued] { ++continued; });
    driver_.run("wait 1\n expect tasks-button\n tap tasks-button");
    EXPECT_EQ(continued, 2);
    EXPECT_FALSE(WorldHerosController::isTurnedOff);
    EXPECT_FALSE(driver_.scene().node().findFirst<IsoInput>()->ignoreDrag);
}

TEST(BillboardIntroPointer, KeepsClearOfTheGuidesBubbleFromNarrowToWideScreens) {
    for (const glm::ivec2 size : {glm::ivec2{1024, 768}, glm::ivec2{1280, 720}, glm::ivec2{1680, 720}}) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        Camera camera;
        Driver driver({.size = size, .profileDir = sourceDir() / "tests/game/profiles"}, camera);
        driver.run("profile regular\n server\n adverts\n restart\n wait-loaded\n pass-levels 15\n restart\n"
                   " dismiss-until DailyBonusPopUp\n tap DailyBonusPopUp/closeButton\n expect tutorialArrow");
        const Node* arrow = driver.scene().node().findNode("tutorialArrow");
        const auto* guide = driver.scene().node().findFirst<TutorialGirl>();
        ASSERT_TRUE(arrow && guide);
        // Only the plate is compared, so the arrow may overlap the rest of the guide.
        EXPECT_FALSE(arrow->worldRect().overlaps(guide->get("plate").worldRect()));
        driver.finish();
    }
}

} // namespace
} // namespace zovav
