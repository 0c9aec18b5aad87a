/*
 * Checks two prompts that interrupt the way to the next level: the one that invites the player to
 * the game's group page, and the one that asks for an update. A recording browser shows what the
 * first opens, and a local server whose reply is edited decides whether the second appears.
 */
#include "hub/prompts/Prompts.h"

#include "backend/progress/PlayerProgress.h"
#include "drive/Camera.h"
#include "drive/Driver.h"
#include "level/LevelManager.h"
#include "platform/ports/Ports.h"
#include "sandbox/server/DevServer.h"
#include "support/RecordingBrowser.h"
#include "support/SourceDir.h"

#include <gmock/gmock.h>

namespace zovav {
namespace {

using testing::ElementsAre;

class PromptsTest : public testing::Test {
protected:
    // Asks for the next level, as after a level has been played, which gives the prompts their
    // turn on the way.
    void arrive() {
        LevelManager::openChooseLevelScene({.showNextLevel = true});
        driver_.run("expect-screen Loading\nwait-loaded");
    }

    Camera camera_;
    Driver driver_{{.profileDir = sourceDir() / "tests/game/profiles"}, camera_};
};

TEST_F(PromptsTest, TheLikePromptComesOnceButNotAtTheStartAndOpensTheGamesPage) {
    const auto browser = std::make_shared<RecordingBrowser>();
    ports().device = browser;
    // The script ends on the bare hub after a restart: the prompt must not come at the start.
    driver_.run(R"(setting social.groupId zovav
                   setting social.groupWebPage https://example.com/
                   profile regular
                   store-int multiple_rewarded.is_intro_shown 1
                   pass-levels 15
                   restart
                   wait-loaded
                   wait 1
                   expect-screen ChooseLevelScene)");
    arrive();
    // The stars of fifteen levels buy tasks, so the tasks pop-up is what comes after the prompt.
    driver_.run("tap LikeGamePopUp/continueButton\nexpect-screen TaskPopUp");
    // The address is the page setting followed by the group's id and a slash.
    EXPECT_THAT(browser->opened, ElementsAre("https://example.com/zovav/"));
    driver_.run("tap TaskPopUp/playButton\nexpect-screen LevelPopUp");
    // The same arrival again now leads straight to the tasks, since the prompt has had its turn.
    arrive();
    driver_.run("expect-screen TaskPopUp");
}

TEST_F(PromptsTest, APlayerWhoHasRunOutOfLevelsIsAskedToUpdateOnlyIfTheBackendHasMore) {
    // All 1560 levels are passed and the backend has announced nothing more, so play leads to the
    // in-work pop-up.
    driver_.run(R"(server
                   profile regular
                   store-int multiple_rewarded.is_intro_shown 1
                   pass-levels 1560
                   expect-error "Missing level=1561"
                   expect-error "No level"
                   tap playButton
                   tap InWorkPopUp/closeButton
                   quit)");
    // Set between quitting and the next start, so that the next sign-in reply announces one level
    // more than this game has.
    driver_.server().editNextReply(
        "/auth/", [](JSONObject& reply) { reply.getObject("data")->set("lastLevel", kGameLastLevelId + 1); });
    // The update is offered once on arrival and again from the play button; closing the first
    // offer does not settle the matter.
    driver_.run(R"(dismiss-until UpdateGamePopUp
                   tap UpdateGamePopUp/closeButton
                   dismiss-until ChooseLevelScene
                   tap playButton
                   tap UpdateGamePopUp/continueButton
                   expect-screen ChooseLevelScene
                   expect-lives 5)");
}

} // namespace
} // namespace zovav
