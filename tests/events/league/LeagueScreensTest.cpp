/*
 * Plays the league's windows through scripts and checks what they show and pay: the table, the end
 * of the league, and the warning on giving up a level. A typical test enrols the player, writes
 * rivals into the server's store, adds balls in the client, ends the league and restarts to reach
 * the end pop-up. Coins and boosters are noted before the prize and compared after it. Where a
 * script cannot reach, a test finds the component by node name and reads or signals it directly.
 */
#include "autoplay/Screen.h"
#include "backend/client/Api.h"
#include "drive/Camera.h"
#include "drive/Driver.h"
#include "events/birdtree/BirdTreeEventManager.h"
#include "events/league/MagicBallsEventManager.h"
#include "events/league/MagicBallsPopUps.h"
#include "framework/util/TimeUtilsMS.h"
#include "level/scene/LevelScene.h"
#include "match3/engine/VevidOrare3Core.h"
#include "sandbox/server/DevServer.h"
#include "sandbox/server/EventSchedule.h"
#include "sandbox/server/LeaguePaths.h"
#include "shell/resources/GlobalIconStorage.h"
#include "support/SourceDir.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace zovav {
namespace {

using testing::ElementsAre;

/// A player past twenty levels in the development server's league, who has seen its rules.
class LeagueScreensTest : public testing::Test {
protected:
    // Goes as far as pressing play on the rules, so later restarts in a test are not stopped by
    // them. It also starts the server, which the helpers that write to the store depend on.
    void enrol() {
        driver_.run(R"(server
                       profile regular
                       store-int multiple_rewarded.is_intro_shown 1
                       pass-levels 30
                       restart
                       wait-loaded
                       dismiss-until MagicBallsTutorialPopUp
                       tap MagicBallsTutorialPopUp/playButton)");
    }

    // The event's id is looked up afresh each time, so after a new league is scheduled the rows go
    // to that one.
    void setRivals(const std::vector<MagicBallsPlayer>& rivals) {
        driver_.server().withStore([&](ServerStore& store) {
            setLeagueRivals(store, scheduledEvent(store, BackendEventsTypes::MagicBallsEvent)->id, rivals);
        });
    }

    /// Closes the league a minute ago, and arrives at the hub for its end.
    void endLeagueAndRestart() {
        driver_.server().withStore([](ServerStore& store) {
            endScheduledEvent(store, BackendEventsTypes::MagicBallsEvent, TimeUtilsMS::Now());
        });
        // The minute is added after the end is stored, so the restart finds the league already
        // over.
        driver_.advanceClock(TimeUtilsMS::kMinute);
        driver_.run("restart\nwait-loaded\ndismiss-until EndMagicBallsPopUp");
    }

    /// The `T` on the last shown node of that name.
    template <class T>
    static T& topmost(std::string_view name) {
        const std::vector<Node*> found = Screen::find(name);
        T* component = found.empty() ? nullptr : found.back()->component<T>();
        // A missing node and a node without such a component both end the test with the name asked
        // for, instead of a null pointer being followed.
        if (!component) {
            throw std::runtime_error(fmt::format("no {}", name));
        }
        return *component;
    }

    static std::string stateOf(std::string_view name) { return topmost<StateLayout>(name).activeState(); }

    static int coins() { return Api::Instance().currentPlayer().coins; }
    static int superBalls() {
        // The list may be shorter than the booster's index when the player has none of that kind;
        // this counts as 0.
        const std::vector<int>& boosters = Api::Instance().currentPlayer().boosters;
        const auto kind = static_cast<size_t>(Booster::Start_Super);
        return kind < boosters.size() ? boosters[kind] : 0;
    }

    // Numbers the rivals from 1 in the order given: {100, 20} gives r1 with 100 balls, level 41
    // and picture 1, then r2 with 20 balls, level 42 and picture 2.
    static std::vector<MagicBallsPlayer> rivalsWith(std::initializer_list<int> balls) {
        std::vector<MagicBallsPlayer> rivals;
        for (const int count : balls) {
            const int n = static_cast<int>(rivals.size()) + 1;
            rivals.push_back(
                {.playerId = fmt::format("r{}", n), .ballsCount = count, .lastLevel = 40 + n, .avatar = n});
        }
        return rivals;
    }

    Camera camera_;
    Driver driver_{{.profileDir = sourceDir() / "tests/game/profiles"}, camera_};
};

TEST_F(LeagueScreensTest, TheTableShowsEveryRowWithItsBadgeAndItsRulesLeadToTheNextLevel) {
    enrol();
    // Eleven rivals and the player make the twelve rows expected. The player's 50 balls fall
    // between 70 and 40, which is fifth place, or index 4.
    std::vector<MagicBallsPlayer> rivals = rivalsWith({100, 90, 80, 70, 40, 30, 20, 10, 5, 3, 1});
    rivals[5].avatar = 99; // beyond the pictures
    setRivals(rivals);
    MagicBallsEventManager::Instance().addBalls(50);
    driver_.run(R"(restart
                   wait-loaded
                   wait 3
                   dismiss-until ChooseLevelScene
                   tap magicBallsButton
                   expect-screen CollectMagicBallsPopUp)");

    struct Row {
        std::string prize;
        std::string player;
    };
    std::vector<Row> shown;
    // The rows are taken from the last window found under that name, in the order in which the
    // table holds them.
    std::vector<HumanOneItem*> rows = Screen::find("CollectMagicBallsPopUp").back()->findAll<HumanOneItem>();
    shown.reserve(rows.size());
    for (HumanOneItem* row : rows) {
        shown.push_back({row->get<StateLayout>("prizeTypeLayout").activeState(),
                         row->get<StateLayout>("playerTypeLayout").activeState()});
    }
    ASSERT_EQ(shown.size(), 12U);
    EXPECT_EQ(shown[0].prize, "Top");
    EXPECT_EQ(shown[1].prize, "Middle1");
    EXPECT_EQ(shown[2].prize, "Middle2");
    EXPECT_EQ(shown[4].prize, "Low");
    EXPECT_EQ(shown[11].prize, "Low");
    for (size_t i = 0; i < shown.size(); ++i) {
        // Only the player's own row is highlighted; the other eleven are plain.
        EXPECT_EQ(shown[i].player, i == 4 ? "Highlighted" : "Simple") << i;
    }
    // The rival of 30 balls stands seventh, behind the player.
    EXPECT_EQ(rows[6]->get<SpriteWidget>("avatar/picture").sprite(), GlobalIconStorage::Instance().avatars.front());
    EXPECT_EQ(rows[4]->get<Label>("itemsCollected").text(), "50");

    driver_.run(R"(tap CollectMagicBallsPopUp/infoButton
                   expect-screen MagicBallsTutorialPopUp
                   tap MagicBallsTutorialPopUp/playButton
                   expect-screen LevelPopUp)");
}

TEST_F(LeagueScreensTest, EachLeaguePaysItsPlacesPrizeOnceByCollectOrClose) {
    enrol();
    // 50 balls between 100 and 20 make second place, worth 900 coins.
    setRivals(rivalsWith({100, 20}));
    MagicBallsEventManager::Instance().addBalls(50);
    const int beforeFirst = coins();
    endLeagueAndRestart();
    EXPECT_EQ(stateOf("eventEndState"), "Perfect");
    EXPECT_EQ(stateOf("podium"), "Middle1");
    auto& popUp = topmost<EndMagicBallsPopUp>("EndMagicBallsPopUp");
    // A second collect, and a close while the prize flies, end the league no second time.
    popUp.signalOnCollect.raise();
    popUp.signalOnCollect.raise();
    popUp.hideInitiated();
    driver_.run("expect-no EndMagicBallsPopUp\nwait 2");
    // One prize of 900 and not 1800, although the pop-up was told three times to finish.
    EXPECT_EQ(coins(), beforeFirst + 900);

    // The next run enrols the player again, and its end pays again.
    driver_.server().withStore([](ServerStore& store) {
        // A league running from now for ten hours replaces the ended one, and the rules are shown
        // again for it. The rivals have to be set after this, as they belong to the new league.
        scheduleEvent(store, BackendEventsTypes::MagicBallsEvent, TimeUtilsMS::Now(), 10 * TimeUtilsMS::kHour);
    });
    driver_.run(R"(restart
                   wait-loaded
                   dismiss-until MagicBallsTutorialPopUp
                   tap MagicBallsTutorialPopUp/playButton)");
    // Six rivals stand above the player's 8 balls and one below, which makes place 7. The prize
    // there is two super balls and no coins.
    setRivals(rivalsWith({90, 80, 70, 60, 50, 40, 1}));
    MagicBallsEventManager::Instance().addBalls(8);
    // Both balances are noted afresh, since the first league has already changed the coins.
    const int beforeSecond = coins();
    const int superBefore = superBalls();
    endLeagueAndRestart();
    EXPECT_EQ(stateOf("eventEndState"), "Normal");
    EXPECT_EQ(stateOf("podium"), "Low");
    driver_.run(R"(expect-text "finished in place 7"
                   tap EndMagicBallsPopUp/collectButton
                   expect-no EndMagicBallsPopUp
                   restart
                   wait-loaded
                   wait 3
                   dismiss-until ChooseLevelScene
                   wait 2
                   expect-no EndMagicBallsPopUp)");
    EXPECT_EQ(coins(), beforeSecond);
    EXPECT_EQ(superBalls(), superBefore + 2);
}

TEST_F(LeagueScreensTest, APlayerMissingFromTheTableIsThankedWithTheLastPrize) {
    // The opening steps are written out instead of calling enrol, because the empty list of rivals
    // must be in the store before the restart that enrols the player.
    driver_.run("server\nprofile regular\nstore-int multiple_rewarded.is_intro_shown 1\npass-levels 30");
    // The league never sends a row, so there is no table to find the player in.
    setRivals({});
    driver_.run(R"(restart
                   wait-loaded
                   dismiss-until MagicBallsTutorialPopUp
                   tap MagicBallsTutorialPopUp/playButton)");
    MagicBallsEventManager::Instance().addBalls(5);
    const int superBefore = superBalls();
    // The error is announced before the step that causes it. Place 0 stands for a player who was
    // not found in the table.
    driver_.run(R"(expect-error "Unknown magic balls event place 0")");
    endLeagueAndRestart();
    EXPECT_EQ(stateOf("eventEndState"), "Normal");
    EXPECT_EQ(stateOf("podium"), "Low");
    // No place is claimed: the text thanks the player and the rank reads as a dash. The balls are
    // still shown, as they come from the client and not from the table.
    driver_.run(R"(expect-text "Super balls collected: 5. Thank you for taking part"
                   expect-label EndMagicBallsPopUp/playerItem/rateNumber -
                   tap EndMagicBallsPopUp/closeButton
                   expect-no EndMagicBallsPopUp)");
    // One super ball, against the two paid for place 7 in the test above.
    EXPECT_EQ(superBalls(), superBefore + 1);
}

TEST_F(LeagueScreensTest, APrizeWhoseBatchDiesOnItsWayIsPaidOnceAfterTheRestart) {
    enrol();
    // The game is killed with the prize's request stalled, once on each side of it. In both cases
    // the restart must end with the prize paid exactly once.
    for (const char* point : {"before", "after"}) {
        SCOPED_TRACE(point);
        setRivals(rivalsWith({10}));
        MagicBallsEventManager::Instance().addBalls(50);
        endLeagueAndRestart();
        // Taken after the pop-up has opened and before it is collected, in each round anew. 50
        // balls against 10 make first place, worth 1800 coins.
        const int paid = coins() + 1800;
        // The stall is set up before the collect button is tapped, so it catches the request that
        // carries the prize. The server's coins are checked as well as the client's, because a
        // payment seen in the client alone would not prove that it arrived.
        driver_.run(fmt::format(R"(spoil-request /play/update_me/ stall {0}
                                   tap EndMagicBallsPopUp/collectButton
                                   wait 3
                                   kill-when-stalled
                                   restart
                                   wait-loaded
                                   wait 3
                                   dismiss-until ChooseLevelScene
                                   wait 2
                                   expect-no EndMagicBallsPopUp
                                   expect-on-server coins {1}
                                   expect-player coins {1})",
                                point, paid));
        // The next league.
        driver_.server().withStore([](ServerStore& store) {
            // The second round needs a league that has not ended and a player who has joined it,
            // so both are prepared at the end of the first.
            scheduleEvent(store, BackendEventsTypes::MagicBallsEvent, TimeUtilsMS::Now(), 10 * TimeUtilsMS::kHour);
        });
        driver_.run(R"(restart
                       wait-loaded
                       dismiss-until MagicBallsTutorialPopUp
                       tap MagicBallsTutorialPopUp/playButton)");
    }
}

TEST_F(LeagueScreensTest, GivingUpALevelWithBallsWarnsOnceByTheCloseButtonOrTheOverlay) {
    enrol();
    // The dark overlay is tapped beside the window, once the window is at rest.
    for (const char* giveUp : {"wait 1\ntap-at -690 0", "tap LoseLevelPopUp/closePopUpButton"}) {
        SCOPED_TRACE(giveUp);
        driver_.run("play-level 31\nwait-board");
        // The cast is to a reference, so a scene other than a level throws here instead of giving
        // a null pointer.
        auto& level = dynamic_cast<LevelScene&>(driver_.scene());
        for (int i = 0; i < 4; ++i) {
            // Balls are counted straight into the level, four in all, which spares the test from
            // making matches on the board.
            level.manager().fruitCounter.countSuperFruitsByLevel();
        }
        // The same way of giving up is used twice: the first time brings the warning and leaves
        // the window open, the second closes it. The check for the absent text beforehand shows
        // that the warning comes from the first tap.
        driver_.run(fmt::format(R"(set-moves 1
                                   lose-level
                                   expect-label ballsCount "Super balls: 4"
                                   expect-no-text "Give up and your super balls are lost!"
                                   {0}
                                   expect-text "Give up and your super balls are lost!"
                                   expect-screen LoseLevelPopUp
                                   {0}
                                   expect-no LoseLevelPopUp)",
                                giveUp));
    }
}

// The development server runs the win streak beside the league; the lose pop-up shows the league's balls, and each
// close that is held back shows the warning of the event that holds it.
TEST_F(LeagueScreensTest, WithTheWinStreakBesideItTheLosePopUpShowsTheLeagueAndEachWarning) {
    // What the player stands to lose, and the warnings this must bring, in the order they appear.
    struct Case {
        int step;
        int balls;
        std::vector<const char*> warnings;
    };
    constexpr const char* kLeague = "Give up and your super balls are lost!";
    constexpr const char* kStreak = "Give up and the bird's boosters are lost!";
    driver_.run(R"(server
                   profile regular
                   store-int multiple_rewarded.is_intro_shown 1
                   pass-levels 45
                   restart
                   wait-loaded
                   expect-player birdTree.eventId 1)");
    // A streak at step 0 or a count of 0 balls holds nothing back. With step 2 and 3 balls the
    // league warns first and the streak second, so it takes three taps to close the window.
    for (const Case& c : {Case{0, 4, {kLeague}}, Case{1, 0, {kStreak}}, Case{2, 3, {kLeague, kStreak}}}) {
        SCOPED_TRACE(fmt::format("step {}, {} balls", c.step, c.balls));
        // The step is set in every round, because giving up the level before has put it back to 0.
        BirdTreeEventManager::Instance().updateGift(c.step);
        driver_.run("play-level 46\nwait-board");
        auto& level = dynamic_cast<LevelScene&>(driver_.scene());
        for (int i = 0; i < c.balls; ++i) {
            level.manager().fruitCounter.countSuperFruitsByLevel();
        }
        // The label is expected even with 0 balls, so the window shows the league's count also
        // when only the streak is at stake.
        driver_.run(fmt::format("set-moves 1\nlose-level\nexpect-label ballsCount \"Super balls: {}\"", c.balls));
        for (const char* warning : c.warnings) {
            // Each warning must be absent before its tap and present after it, so two warnings
            // cannot pass by appearing together.
            driver_.run(fmt::format(R"(expect-no-text "{0}"
                                       tap LoseLevelPopUp/closePopUpButton
                                       expect-text "{0}"
                                       expect-screen LoseLevelPopUp)",
                                    warning));
        }
        // One more tap after the last warning closes the window, and only then is the streak's
        // gift checked to be lost.
        driver_.run("tap LoseLevelPopUp/closePopUpButton\nexpect-no LoseLevelPopUp\nexpect-player birdTree.gift 0");
    }
}

} // namespace
} // namespace zovav
