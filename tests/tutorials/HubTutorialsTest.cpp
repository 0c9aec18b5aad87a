/*
 * Checks when the hub's tutorials are due, what they hold while they run and what they give back
 * however they end. Most tests bring a profile to a chosen level or task with Driver scripts,
 * start a tutorial directly or through TutorialManager, then leave it by its skip button or by the
 * button it teaches. Callbacks are recorded in counters or vectors, so a missing report and a
 * repeated one both show. Several tutorials keep their state in statics, which the fixture clears
 * after each test.
 */
#include "drive/Camera.h"
#include "drive/Driver.h"
#include "hub/scene/ChooseLevelScene.h"
#include "level/LevelManager.h"
#include "level/popups/LevelPopUp.h"
#include "level/scene/LevelScene.h"
#include "shell/tutorial/Tutorial.h"
#include "social/SocialLinks.h"
#include "stage/Stage.h"
#include "support/SourceDir.h"
#include "tutorials/TutorialManager.h"
#include "tutorials/hub/BuilderTutorialUtilities.h"
#include "tutorials/hub/ChooseLevelTutorials.h"
#include "tutorials/hub/Tutorial_DailyBonus.h"
#include "tutorials/hub/Tutorial_Friends.h"
#include "tutorials/hub/Tutorial_MetaGame.h"
#include "world/map/IsoInput.h"
#include "world/map/heroes/WorldHerosController.h"
#include "world/tasks/SerAllTasks.h"

#include <gmock/gmock.h>

namespace zovav {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class HubTutorialsTest : public testing::Test {
protected:
    // These statics outlive the fixture, so a tutorial shown in one test would otherwise change
    // the next. The reset is in the destructor and so also happens when an assertion ends a test
    // early.
    ~HubTutorialsTest() override {
        WorldHerosController::isTurnedOff = false;
        Tutorial_DailyBonus::AlreadyShown = false;
        Tutorial_StarterPack::AlreadyShown = false;
    }

    // The cast to a reference throws std::bad_cast when another scene is showing, so call this
    // only while the hub is the current scene.
    ChooseLevelScene& hub() { return dynamic_cast<ChooseLevelScene&>(driver_.scene()); }

    /// The skip button keeps off the counters and the settings, whichever side the guide leaves it.
    void expectSkipClearOfTheTopRow() {
        const Tutorial* tutorial = driver_.scene().node().findFirst<Tutorial>();
        ASSERT_TRUE(tutorial);
        const Rect skip = tutorial->content->skipButton->node().worldRect();
        // A vector of its own, so adding the settings button to the list leaves the scene tree as
        // it was.
        std::vector<Node*> top = hub().node().findNode("counters")->children();
        top.push_back(hub().node().findNode("settingsButton"));
        for (const Node* button : top) {
            EXPECT_FALSE(skip.overlaps(button->worldRect())) << button->name();
        }
    }

    Camera camera_;
    Driver driver_{{.profileDir = sourceDir() / "tests/game/profiles"}, camera_};
};

// The heroes stand still while the task button is pointed out; however the hub is left, they walk again.
TEST_F(HubTutorialsTest, TheHeroesWalkAgainWhenTheHubIsLeftWithTheLevelClickUnfinished) {
    // Each entry pairs a label for the failure trace with an action that must lead from the hub to
    // LevelScene. The level is passed once, before the loop; the restart in each round brings back
    // the hub and its hint.
    const std::vector<std::pair<std::string, std::function<void(Driver&)>>> ways{
        {"through the task pop-up's play button",
         [](Driver& driver) { driver.run("tap tasks-button\ntap TaskPopUp/playButton\ntap LevelPopUp/playButton"); }},
        {"to a level opened from elsewhere",
         [](Driver&) { LevelScene::openScene({.level = LevelManager::Instance().getMainLevelInfo(2)}); }},
    };
    driver_.run("profile consenting\nexpect-screen GameStoryPopUp\npass-levels 1");
    for (const auto& [way, leave] : ways) {
        SCOPED_TRACE(way);
        driver_.run("restart\nexpect-text \"Tap here to see your tasks!\"");
        EXPECT_TRUE(WorldHerosController::isTurnedOff);
        leave(driver_);
        driver_.run("expect-screen LevelScene");
        EXPECT_FALSE(WorldHerosController::isTurnedOff);
    }
}

TEST_F(HubTutorialsTest, TheLevelClickIsDueAtLevelTwoWithAStarToSpend) {
    driver_.run("profile consenting\nexpect-screen GameStoryPopUp");
    EXPECT_FALSE(ChooseLevelTutorials::getNextTutorial()) << "level 1, no stars";
    driver_.run("pass-levels 1");
    EXPECT_TRUE(ChooseLevelTutorials::getNextTutorial());
    // The number is a total, not an addition: after 1 and then 2 the player is at level 3, and 14
    // brings her to level 15. Added up, the three calls would have passed 17 levels.
    driver_.run("pass-levels 2");
    EXPECT_FALSE(ChooseLevelTutorials::getNextTutorial()) << "level 3";
    // The wheel and the starter pack are never due with the modes and sales there are.
    driver_.run("pass-levels 14");
    EXPECT_FALSE(ChooseLevelTutorials::getNextTutorial()) << "level 15";
    EXPECT_FALSE(Tutorial_DailyBonus::isTimeForTutorial(9, 9));
}

TEST_F(HubTutorialsTest, AButtonTutorialHandsTheLaunchChainBackOnlyOnSkip) {
    driver_.run("server\nadverts\nprofile regular\npass-levels 9\nrestart\ntap DailyBonusPopUp/closeButton\nwait 1");
    int handedBack = 0;
    // Used for both halves of the test. Each call wraps the counter in a new ensureOnlyOnce, so a
    // hand-back in the first half cannot use up the one belonging to the second.
    const auto start = [&] {
        Tutorial_DailyBonus::startTutorial(hub(), ChooseLevelTutorials::ensureOnlyOnce([&] { ++handedBack; }));
        driver_.run("expect-text \"Open the game every day to get prizes from the magic wheel!\"");
    };
    start();
    EXPECT_TRUE(Tutorial_DailyBonus::AlreadyShown);
    driver_.run("wait 1");
    expectSkipClearOfTheTopRow();
    // Nor in the lit circle round the button being taught.
    const Rect wheel = hub().node().findNode("daily-bonus-button")->worldRect();
    const Rect skip = driver_.scene().node().findFirst<Tutorial>()->content->skipButton->node().worldRect();
    // A square stands in for the circle, so a skip button touching only its corner also counts as
    // overlapping.
    EXPECT_FALSE(skip.overlaps(Rect::centered(wheel.center(), glm::vec2(200))));
    driver_.run("tap tutorialContent/skipButton\nexpect-no tutorialContent");
    EXPECT_EQ(handedBack, 1);

    // The wheel's own pop-up takes over from the launch chain.
    handedBack = 0;
    // AlreadyShown is true by now and the text must still appear, so startTutorial itself must not
    // refuse a second showing.
    start();
    driver_.run("tap daily-bonus-button\nexpect-no tutorialContent\nexpect-screen DailyBonusPopUp");
    EXPECT_EQ(handedBack, 0);
}

// The guide is the pre-level pop-up's own girl: she stands aside while the guide speaks, and comes back after.
TEST_F(HubTutorialsTest, TheStartingBoosterGuideIsThePopUpsGirlShownOnce) {
    driver_.run("profile regular\npass-levels 15\ngive 3 2\nrestart\ndismiss-until ChooseLevelScene\ntap playButton\n"
                "expect tutorialContent\nwait 1");
    // The reference is kept across the skip, so both checks look at the same node: the girl is
    // hidden by her alpha and stays in the pop-up.
    const Node& girl = *Stage::Instance().root().findFirst<LevelPopUp>()->node().findNode("girl");
    EXPECT_EQ(girl.alpha(), 0);
    driver_.run("tap tutorialContent/skipButton\nexpect-no tutorialContent");
    EXPECT_EQ(girl.alpha(), 1);
}

TEST_F(HubTutorialsTest, TheFriendsTutorialFollowsThePlayerIntoThePopUpAndReportsOnce) {
    // Keeps every report with its value: ElementsAre(false) passes for exactly one failure, not
    // for none or two.
    std::vector<bool> results;
    const auto record = [&](bool success) { results.push_back(success); };

    driver_.run("profile regular\nwait 1");
    Tutorial_Friends::startTutorial(record);
    // Read with no driver step after the start, so the offline refusal has to be reported from
    // inside startTutorial.
    EXPECT_THAT(results, ElementsAre(false)) << "offline";

    // Somebody else plays on the server, whose garden may be visited.
    driver_.run("server\ndevice bob\nprofile regular\ndevice ann\nprofile regular\ntap friends-button\n"
                "tap WendrickFriendsPopUp/closeButton\nwait 1");
    // Task 44, the visit to the neighbours, is what starts it in the game.
    SerTask visit;
    visit.taskId = 44;
    // This way in takes no callback from the test, so record plays no part in this showing.
    TutorialManager::onTaskFinished(visit);
    driver_.run("tap buttonSkip\nexpect tutorialContent\ntap tutorialContent/skipButton\nexpect-no tutorialContent");

    // Drops the offline report; otherwise the checks for a single false below would find two.
    results.clear();
    Tutorial_Friends::startTutorial(record);
    driver_.run("tap buttonSkip\nexpect-text \"Tap this icon to check your friends.\"\nwait 1");
    const Tutorial* tutorial = driver_.scene().node().findFirst<Tutorial>();
    ASSERT_TRUE(tutorial);
    // The guide stands on the right, so the skip button goes left, where the counters are.
    expectSkipClearOfTheTopRow();
    EXPECT_LT(tutorial->content->skipButton->node().worldRect().center().x, hub().node().worldRect().center().x);
    driver_.run("tap friends-button\nexpect-screen WendrickFriendsPopUp\nwait 1");
    // The pointer was found before the tap, so this relies on the same tutorial living on after
    // the friends' pop-up has opened.
    EXPECT_TRUE(tutorial->content->tutorialArrow->node().isActiveInTree()) << "pointing into the pop-up";
    driver_.run("tap WendrickFriendsPopUp/closeButton\nexpect-no tutorialContent\nwait 1");
    EXPECT_THAT(results, ElementsAre(false));
    const SocialLinks& links = SocialLinks::Instance();
    // Hooks left behind would fire on the next visit to the friends. The pop-up is therefore
    // opened once more below, and the results must not grow.
    EXPECT_FALSE(links.hookOnPopUpCreated || links.hookOnPopUpOpened || links.hookOnOneFriendClicked);
    driver_.run("tap friends-button\nexpect-screen WendrickFriendsPopUp");
    EXPECT_THAT(results, ElementsAre(false));
}

TEST_F(HubTutorialsTest, ThePetsTutorialComesAfterTheTaskThatBringsTheFirstPet) {
    std::vector<bool> results;
    driver_.run("profile regular\nwait 1");
    Tutorial_MetaGame::startTutorial([&](bool success) { results.push_back(success); });
    driver_.run("wait 1\nexpect-no tutorialContent");
    EXPECT_THAT(results, ElementsAre(false)) << "no pet yet";

    driver_.run("finish-tasks 18\nrestart\nwait-loaded\nwait 1");
    SerTask porch;
    // The same number as in finish-tasks above. That command brings the profile to the state with
    // a pet, while this direct call is what brings up the tutorial.
    porch.taskId = 18;
    TutorialManager::onTaskFinished(porch);
    driver_.run("expect-text \"Click this button to change skins and clothes of your animals!\"\n"
                "expect-blocked tasks-button\nexpect pets-button/button");
    expectSkipClearOfTheTopRow();
    driver_.run("tap tutorialContent/skipButton\nexpect-no tutorialContent\nwait 1\nexpect-no TaskPopUp");

    // Its button leads on to the pets, and the hub closes with the overlay.
    results.clear();
    Tutorial_MetaGame::startTutorial([&](bool success) { results.push_back(success); });
    driver_.run("expect tutorialContent\ntap pets-button/button\nexpect-screen SelectAnimalScene");
    // Following the taught button reports neither success nor failure, unlike the start without a
    // pet, which reported false.
    EXPECT_THAT(results, IsEmpty());
}

TEST_F(HubTutorialsTest, AMapTutorialHoldsTheMapStillAndGivesItAllBack) {
    driver_.run("profile regular\nwait 1");
    IsoInput& input = *hub().node().findFirst<IsoInput>();
    const Node& buttons = hub().get("uiPanel");
    const float zoom = input.zoomLevel();

    // The zoom moves over several frames, so this waits until it is close enough instead of
    // comparing at once. With a target of 1.3, 1.2995 is accepted and 1.298 is not.
    const auto zoomsTo = [&](float level) {
        driver_.waitUntil("the zoom", [&] { return std::abs(input.zoomLevel() - level) < 0.001f; });
    };
    BuilderTutorialUtilities::prepareSceneForTutorialStart(hub(), zoom + 0.3f);
    // Set by the test itself, so that the last check can show that the release clears a click
    // filter too.
    input.tutorialAllowClick = [](IsoTransform&) { return false; };
    zoomsTo(zoom + 0.3f);
    EXPECT_FALSE(buttons.isActive());
    EXPECT_TRUE(input.ignoreDrag && input.ignoreZoom);

    BuilderTutorialUtilities::releaseSceneAfterTutorialEnd(hub());
    // The starting zoom was read before the preparation, so the release has to return to the
    // player's own level, not to a fixed one.
    zoomsTo(zoom);
    EXPECT_TRUE(buttons.isActive());
    EXPECT_FALSE(input.ignoreDrag || input.ignoreZoom || input.tutorialAllowClick);
}

} // namespace
} // namespace zovav
