#include "drive/Camera.h"
#include "drive/Driver.h"
#include "hub/HubLinks.h"
#include "hub/scene/ChooseLevelScene.h"
#include "support/SourceDir.h"

#include <gmock/gmock.h>

namespace zovav {
namespace {

using testing::ElementsAre;

class HubSceneTest : public testing::Test {
protected:
    Camera camera_;
    Driver driver_{{.profileDir = sourceDir() / "tests/game/profiles"}, camera_};
};

TEST_F(HubSceneTest, ATutorialMayTakeOverThePreLevelPopUpAndOpenItInTutorialMode) {
    driver_.run("profile regular\npass-levels 15\nwait-loaded\nwait 1");
    std::vector<int> asked;
    std::vector<bool> opened;
    HubLinks::Instance().levelPopUpTutorial = [&](ChooseLevelScene& hub, int levelId) {
        asked.push_back(levelId);
        return hub.openLevelPopUp(levelId, {.tutorialMode = true},
                                  [&](LevelPopUp& popUp) { opened.push_back(popUp.popUpHolder->forceFadeIn); });
    };
    driver_.run("tap playButton\nwait 1\nexpect-screen LevelPopUp");
    // Opened in tutorial mode, the pop-up asks no tutorial again.
    EXPECT_THAT(asked, ElementsAre(16));
    EXPECT_THAT(opened, ElementsAre(true));

    HubLinks::Instance().levelPopUpTutorial = [&](ChooseLevelScene&, int levelId) {
        asked.push_back(levelId);
        return false;
    };
    driver_.run("tap LevelPopUp/closeButton\nwait 1\ntap playButton\nwait 1\nexpect-screen LevelPopUp");
    EXPECT_THAT(asked, ElementsAre(16, 16));
    EXPECT_THAT(opened, ElementsAre(true));
}

} // namespace
} // namespace zovav
