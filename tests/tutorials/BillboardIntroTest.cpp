#include "drive/Camera.h"
#include "drive/Driver.h"
#include "hub/scene/ChooseLevelScene.h"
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

    Camera camera_;
    Driver driver_{{.profileDir = sourceDir() / "tests/game/profiles"}, camera_};
};

TEST_F(BillboardIntroTest, WithoutABillboardOnTheMapTheLaunchChainGoesOnAtOnceAndTheHubStaysFree) {
    // Offline the billboard is not on offer, and its building is hidden.
    driver_.run("profile regular\n pass-levels 15\n restart\n dismiss-until ChooseLevelScene");
    int continued = 0;
    Tutorial_MultipleRewardedIntro::startIntro(hub(), [&continued] { ++continued; });
    EXPECT_EQ(continued, 1);
    Tutorial_MultipleRewardedIntro::startTutorial(hub(), [&continued] { ++continued; });
    driver_.run("wait 1\n expect tasks-button\n tap tasks-button");
    EXPECT_EQ(continued, 2);
    EXPECT_FALSE(WorldHerosController::isTurnedOff);
    EXPECT_FALSE(driver_.scene().node().findFirst<IsoInput>()->ignoreDrag);
}

} // namespace
} // namespace zovav
