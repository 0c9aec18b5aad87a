/*
 * Plays the league through the hub, from its rules to its end, by driving the game with scripts
 * against a development server. Rivals and the end of the event are written straight into the
 * server's store, while the player's balls are added through the client's manager. A script that
 * starts the server has to run before the store is touched, and a restart then lets the client
 * meet what was changed.
 */
#include "backend/client/Api.h"
#include "drive/Camera.h"
#include "drive/Driver.h"
#include "events/league/MagicBallsEventManager.h"
#include "framework/util/TimeUtilsMS.h"
#include "level/LevelManager.h"
#include "sandbox/server/DevServer.h"
#include "sandbox/server/EventSchedule.h"
#include "sandbox/server/LeaguePaths.h"
#include "support/SourceDir.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace zovav {
namespace {

class LeagueHubTest : public testing::Test {
protected:
    // Looks up the scheduled league for its id, so the server must be running with a league
    // scheduled when this is called.
    void setRivals(std::vector<MagicBallsPlayer> rivals) {
        driver_.server().withStore([&](ServerStore& store) {
            setLeagueRivals(store, scheduledEvent(store, BackendEventsTypes::MagicBallsEvent)->id, rivals);
        });
    }

    // The end is set to the present moment and the clock then moves on a minute, so the league is
    // clearly over at the next check and not ending in that very instant.
    void endLeague() {
        driver_.server().withStore([](ServerStore& store) {
            endScheduledEvent(store, BackendEventsTypes::MagicBallsEvent, TimeUtilsMS::Now());
        });
        driver_.advanceClock(TimeUtilsMS::kMinute);
    }

    // Members are built in the order they are declared, and the driver takes the camera, so the
    // camera has to stand first.
    Camera camera_;
    Driver driver_{{.profileDir = sourceDir() / "tests/game/profiles"}, camera_};
};

TEST_F(LeagueHubTest, ThePlayerSeesTheRulesOnceAndIsPlacedAndPaidOnceAfterTheEnd) {
    driver_.run(R"(server
                   profile regular
                   store-int multiple_rewarded.is_intro_shown 1
                   pass-levels 30
                   restart
                   wait-loaded
                   dismiss-until MagicBallsTutorialPopUp
                   expect-text "The more you have when the time runs out"
                   tap MagicBallsTutorialPopUp/playButton
                   restart
                   wait-loaded
                   dismiss-until ChooseLevelScene
                   wait 2
                   expect-no MagicBallsTutorialPopUp)");
    setRivals({{.playerId = "r30", .ballsCount = 30},
               {.playerId = "r12", .ballsCount = 12},
               {.playerId = "r7", .ballsCount = 7}});
    // This ties the player with r30 at 30 balls; the place 1 expected below shows that the tie
    // goes to the player.
    MagicBallsEventManager::Instance().addBalls(30);
    // The total is worked out before the league ends: the first prize is 1800 coins. It is checked
    // after the pop-up closes and again after a restart, in the client and on the server, so a
    // second payment would show.
    const int paid = Api::Instance().currentPlayer().coins + 1800;
    endLeague();
    driver_.run(R"(restart
                   wait-loaded
                   dismiss-until EndMagicBallsPopUp
                   expect-text "Super balls collected: 30. You finished in place 1"
                   tap EndMagicBallsPopUp/closeButton)");
    driver_.run(fmt::format(R"(expect-player coins {0}
                               restart
                               wait-loaded
                               dismiss-until ChooseLevelScene
                               wait 2
                               expect-no EndMagicBallsPopUp
                               expect-on-server coins {0})",
                            paid));
}

TEST_F(LeagueHubTest, TheEndWaitsForTheLeaguesRowsAndThenPlacesThePlayerFromTheStoredOnes) {
    driver_.run(R"(server
                   profile regular
                   store-int multiple_rewarded.is_intro_shown 1
                   pass-levels 30
                   restart
                   wait-loaded
                   dismiss-until MagicBallsTutorialPopUp)");
    setRivals({{.playerId = "r12", .ballsCount = 12}, {.playerId = "r7", .ballsCount = 7}});
    // The restart comes between the rivals and the end of the league, giving the client a chance
    // to store the rows before the request for them is held up.
    driver_.run("restart\nwait-loaded\ndismiss-until ChooseLevelScene");
    MagicBallsEventManager::Instance().addBalls(3);
    endLeague();
    // With the league's rows held back, the hub opens without the end pop-up, as the place cannot
    // be told yet.
    driver_.run(R"(spoil-request /play/request/magicBalls/getLeagueData/ stall before
                   restart
                   wait-loaded
                   dismiss-until ChooseLevelScene
                   wait 1
                   expect-no EndMagicBallsPopUp
                   sit-out-stall)");
    // The prize must still be due after the stall, or the player would lose it by having visited
    // the hub too early.
    EXPECT_TRUE(MagicBallsEventManager::Instance().isPrizeDue());
    // The hub is opened again without a restart, so the same running game has to recover. Behind
    // 12 and 7, the player's 3 balls give place 3.
    LevelManager::openChooseLevelScene({});
    driver_.run(R"(expect-screen Loading
                   wait-loaded
                   dismiss-until EndMagicBallsPopUp
                   expect-text "Super balls collected: 3. You finished in place 3")");
}

} // namespace
} // namespace zovav
