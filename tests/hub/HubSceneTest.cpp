/*
 * Plays the hub by script up to the pre-level pop-up and checks what happens around it: who may
 * open it, whether it opens again after a broken departure, and which buttons give way to it. The
 * tests start from a regular profile with fifteen levels passed, so the play button leads to level
 * 16. They act through the stage and HubLinks directly where a script line could not reach, then
 * let the script go on from the state they left.
 */
#include "drive/Camera.h"
#include "drive/Driver.h"
#include "hub/HubLinks.h"
#include "hub/scene/ChooseLevelScene.h"
#include "shell/tween/UTweenManager.h"
#include "stage/Stage.h"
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
    // The handler answers whether it has taken the request over. Here it opens the pop-up itself
    // and passes on the result of that.
    HubLinks::Instance().levelPopUpTutorial = [&](ChooseLevelScene& hub, int levelId) {
        asked.push_back(levelId);
        return hub.openLevelPopUp(levelId, {.tutorialMode = true},
                                  [&](LevelPopUp& popUp) { opened.push_back(popUp.popUpHolder->forceFadeIn); });
    };
    driver_.run("tap playButton\nwait 1\nexpect-screen LevelPopUp");
    // Opened in tutorial mode, the pop-up asks no tutorial again.
    EXPECT_THAT(asked, ElementsAre(16));
    // The callback ran once, on a pop-up whose holder was told to fade in.
    EXPECT_THAT(opened, ElementsAre(true));

    // This handler declines. The play button must then open the pop-up in the ordinary way, and
    // opened must not grow, as only the first handler's callback writes to it.
    HubLinks::Instance().levelPopUpTutorial = [&](ChooseLevelScene&, int levelId) {
        asked.push_back(levelId);
        return false;
    };
    driver_.run("tap LevelPopUp/closeButton\nwait 1\ntap playButton\nwait 1\nexpect-screen LevelPopUp");
    EXPECT_THAT(asked, ElementsAre(16, 16));
    EXPECT_THAT(opened, ElementsAre(true));
}

// A pre-level pop-up whose flight out never ends must not keep the play button from opening the next one.
TEST_F(HubSceneTest, PlayOpensTheLevelPopUpAgainHoweverTheLastOneLeft) {
    // Three ways to cut the flight short: its tweens stop while the nodes live on, the window goes
    // but the pop-up stays, or the whole pop-up goes.
    const std::vector<std::pair<std::string, std::function<void(LevelPopUp&)>>> cases{
        {"flight stopped", [](LevelPopUp& popUp) { stopTweens(popUp.popUpHolder->node()); }},
        {"window destroyed", [](LevelPopUp& popUp) { popUp.popUpHolder->node().destroy(); }},
        {"pop-up destroyed", [](LevelPopUp& popUp) { popUp.node().destroy(); }},
    };
    driver_.run("profile regular\npass-levels 15\nwait-loaded\nwait 1\ntap playButton\nwait 1");
    for (const auto& [name, abandon] : cases) {
        // Each round leaves a new pop-up open, which is the one that the next round abandons.
        auto* popUp = Stage::Instance().root().findFirst<LevelPopUp>();
        ASSERT_TRUE(popUp) << name;
        // Hiding has to begin first, or there would be no flight to break off.
        popUp->hideInitiated();
        abandon(*popUp);
        driver_.run("wait 1\ntap playButton\nwait 1\nexpect-screen LevelPopUp");
        const std::vector<LevelPopUp*> shown = Stage::Instance().root().findAll<LevelPopUp>();
        // Exactly one, so the abandoned pop-up must have left the stage and not just lie under the
        // new one.
        ASSERT_EQ(shown.size(), 1) << name;
        // Tells a pop-up that has really opened from one already on its way out.
        EXPECT_FALSE(shown[0]->hideStarted()) << name;
    }
}

// The girl and the events' widgets beside the pre-level pop-up's window would stand over the hub's columns of buttons.
TEST_F(HubSceneTest, TheColumnsOfButtonsStepAsideForThePreLevelPopUpOnly) {
    driver_.run("profile regular\npass-levels 15\nwait-loaded\nwait 1");
    const auto alphas = [] {
        std::vector<float> found;
        // The order here fixes the places in the lists below: three groups of buttons, then the
        // counters and the play button.
        for (const char* id : {"leftButtons", "rightButtons", "bottomButtons", "counters", "playButton"}) {
            found.push_back(Stage::Instance().root().find<Node>(id)->alpha());
        }
        return found;
    };
    EXPECT_THAT(alphas(), ElementsAre(1, 1, 1, 1, 1));
    driver_.run("tap playButton\nexpect-screen LevelPopUp\nwait 1");
    // The match is exact, so the script waits a second first: an alpha caught halfway through a
    // fade would fail.
    EXPECT_THAT(alphas(), ElementsAre(0, 0, 0, 1, 1));
    driver_.run("tap LevelPopUp/closeButton\nwait 1");
    EXPECT_THAT(alphas(), ElementsAre(1, 1, 1, 1, 1));
    driver_.run("tap settingsButton\nexpect-screen SettingsPopUp\nwait 1");
    EXPECT_THAT(alphas(), ElementsAre(1, 1, 1, 1, 1));
}

} // namespace
} // namespace zovav
