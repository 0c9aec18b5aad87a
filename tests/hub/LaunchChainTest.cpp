/*
 * Checks what the hub does by itself on arrival: the order of its launch steps, and how often the
 * rating prompt may return. The first test puts its own steps into HubLinks, each noting its turn
 * in one list, and holds the chain by keeping a step's continuation until it is ready to go on.
 * The second asks RateMiniRoute directly, with launch numbers and stored values set by hand.
 */
#include "backend/client/Api.h"
#include "drive/Camera.h"
#include "drive/Driver.h"
#include "framework/storage/KeyValue.h"
#include "hub/HubLinks.h"
#include "hub/prompts/Prompts.h"
#include "level/LevelManager.h"
#include "support/SourceDir.h"

#include <gmock/gmock.h>

namespace zovav {
namespace {

using testing::ElementsAre;

class LaunchChainTest : public testing::Test {
protected:
    // Waits for the loading screen before waiting for its end; otherwise the hub being left could
    // be taken for the one arriving.
    void arrive(const HubParams& params) {
        LevelManager::openChooseLevelScene(params);
        driver_.run("expect-screen Loading\nwait-loaded\nwait 1");
    }

    Camera camera_;
    Driver driver_{{.profileDir = sourceDir() / "tests/game/profiles"}, camera_};
};

TEST_F(LaunchChainTest, StepsWaitForEachOtherAndTheLaunchPopUpComesLast) {
    driver_.run("profile regular\nquit");
    driver_.game();
    std::vector<std::string> seen;
    CallbackVoid resume;
    HubLinks& links = HubLinks::Instance();
    // Clears the steps already registered, so that those added below are the only ones to run.
    links.launchSteps.clear();
    links.inGameRoutes = {[&](GameScene&, const CallbackVoid& next) {
        seen.emplace_back("in game");
        next();
    }};
    links.launchSteps[LaunchStep::Achievements] = [&](GameScene&, MiniRouteParams& args, const CallbackVoid& next) {
        seen.emplace_back(args.hasJustWonLevel ? "won" : "came");
        next();
    };
    // Keeps the continuation instead of calling it, so the chain stands still here until the test
    // calls resume. A later arrival overwrites the kept one.
    links.launchSteps[LaunchStep::Sales] = [&](GameScene&, MiniRouteParams& args, CallbackVoid next) {
        seen.emplace_back(args.freshStart ? "fresh" : "again");
        resume = std::move(next);
    };

    // Neither a run that is left unfinished nor a custom route uses up the fresh start.
    driver_.run("wait-loaded\nwait 1");
    arrive({.showNextLevel = true, .customRoute = [&](GameScene&) { seen.emplace_back("custom"); }});
    driver_.run("expect-no TaskPopUp\nexpect-no LevelPopUp");
    arrive({.showLifePopUp = true, .showNextLevel = true, .hasJustWonLevel = true});
    driver_.run("expect-no TaskPopUp\nexpect-no LevelPopUp");
    // Sales comes before Achievements, so neither "came" nor "won" is noted while Sales holds the
    // chain.
    EXPECT_THAT(seen, ElementsAre("fresh", "custom", "fresh"));

    // resume now belongs to the third arrival, the one with a level just won. That arrival asked
    // for the lives pop-up as well, which must not appear.
    seen.clear();
    // A new player's first tasks are offered before the next level.
    resume();
    driver_.run("expect-screen TaskPopUp\ntap TaskPopUp/playButton\nexpect-screen LevelPopUp\nexpect-no LivesPopUp");
    arrive({});
    // The tasks pop-up runs the in-game routes once more before it opens, so that a finished day closes first.
    EXPECT_THAT(seen, ElementsAre("won", "in game", "in game", "again"));
}

TEST_F(LaunchChainTest, TheRatePromptComesMoreRarelyWithEveryLaunch) {
    driver_.run("profile regular\npass-levels 9");
    EXPECT_FALSE(RateMiniRoute::isTimeToShow({.hasJustWonLevel = true}));
    driver_.run("pass-levels 10");
    EXPECT_FALSE(RateMiniRoute::isTimeToShow({}));
    EXPECT_TRUE(RateMiniRoute::isTimeToShow({.hasJustWonLevel = true}));

    struct Case {
        int launch;
        bool rated;
        // The most launches since the last showing at which the prompt is still held back.
        int longestPause;
    };
    // Launches 19 and 20, and 49 and 50, lie on either side of a change in the pause.
    for (const auto [launch, rated, pause] :
         {Case{19, false, 4}, {19, true, 9}, {20, false, 9}, {49, true, 19}, {50, true, 39}, {100, false, 49}}) {
        Api::Instance().currentPlayer().launch = launch;
        KeyValue::writeInt("rate.liked", rated ? 1 : 0);
        // Tries both sides of the limit. At launch 20 with a pause of 9, a prompt last shown at
        // launch 11 is held back, and one shown at launch 10 may come again.
        for (const int passed : {pause, pause + 1}) {
            KeyValue::writeInt("rate.shown", launch - passed);
            EXPECT_EQ(RateMiniRoute::isTimeToShow({.hasJustWonLevel = true}), passed > pause) << launch;
        }
    }
}

} // namespace
} // namespace zovav
