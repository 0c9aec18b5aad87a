#include "drive/Driver.h"
#include "drive/Gallery.h"
#include "events/backend/BackendEventsManager.h"
#include "events/birdtree/BirdTreeEventManager.h"
#include "events/birdtree/BirdTreeFeature.h"
#include "events/birdtree/BirdTreePopUps.h"
#include "events/league/MagicBallsEventManager.h"
#include "events/league/MagicBallsFeature.h"
#include "events/league/MagicBallsRoutes.h"
#include "framework/util/TimeUtilsMS.h"
#include "level/LevelManager.h"
#include "level/popups/LevelPopUp.h"
#include "level/popups/LoseLevelPopUp.h"
#include "sandbox/server/DevServer.h"
#include "sandbox/server/EventSchedule.h"
#include "sandbox/server/LeaguePaths.h"
#include "shell/scenes/GameScene.h"

namespace zovav {
namespace {

/// A player past twenty levels, enrolled in the development server's league and at the hub.
constexpr const char* kInLeague = R"(server
                                     pass-levels 30
                                     restart
                                     wait-loaded
                                     dismiss-until MagicBallsTutorialPopUp
                                     tap MagicBallsTutorialPopUp/playButton
                                     wait 2
                                     dismiss-until ChooseLevelScene)";

/// Ends the league with `balls` for the player, and comes back to the hub for its end.
void endLeague(Driver& driver, int balls, const std::vector<MagicBallsPlayer>& rivals) {
    driver.run(kInLeague);
    driver.server().withStore([&](ServerStore& store) {
        if (!rivals.empty()) {
            setLeagueRivals(store, scheduledEvent(store, BackendEventsTypes::MagicBallsEvent)->id, rivals);
        }
    });
    MagicBallsEventManager::Instance().addBalls(balls);
    driver.server().withStore(
        [](ServerStore& store) { endScheduledEvent(store, BackendEventsTypes::MagicBallsEvent, TimeUtilsMS::Now()); });
    driver.advanceClock(TimeUtilsMS::kMinute);
    driver.run("restart\nwait-loaded\ndismiss-until EndMagicBallsPopUp");
}

/// A win streak of two days at that step, as the backend would schedule it.
void runWinStreak(int step) {
    const int64_t now = TimeUtilsMS::Now();
    auto entry = std::make_shared<BackendEventData>();
    entry->id = 1;
    entry->type = BackendEventsTypes::BirdTreeEvent;
    entry->startDate = now - TimeUtilsMS::kHour;
    entry->duration = 2 * TimeUtilsMS::kDay;
    BackendEventsManager::Instance().updateActiveEvents({entry}, now, now);
    BirdTreeEventManager& streak = BirdTreeEventManager::Instance();
    streak.updateEventInfo();
    streak.updateGift(step);
}

void addWinStreakGallery(Gallery& gallery) {
    gallery.add("events/BirdTreeEventPopUp", [](Driver& driver) {
        runWinStreak(2);
        BirdTreeEventPopUp::createPopUp(driver.scene());
    });
    gallery.add("events/BirdTreeCongratulationPopUp", [](Driver& driver) {
        runWinStreak(3);
        BirdTreeCongratulationPopUp::createPopUp(driver.scene());
    });
    // The pre-level pop-up of a level that starts with the streak's first gift.
    gallery.add("events/LevelPopUp-winStreak", [](Driver& driver) {
        runWinStreak(1);
        LevelPopUp::createPopUp(driver.scene(), {.level = LevelManager::Instance().getMainLevelInfo(46)})
            .then([](LevelPopUp& popUp) {
                if (auto* streak = popUp.featureComponents().getComponent<BirdTreeLevelPopupComponent>()) {
                    streak->showPopUp(popUp, BirdTreeLevelFeature(1));
                }
            });
    });
    // Giving up at step 2, after the warning.
    gallery.add("events/LoseLevelPopUp-winStreak", [](Driver& driver) {
        driver.run("play-level 47\nwait-board");
        LoseLevelPopUp::Params params{.level = LevelManager::Instance().getMainLevelInfo(47)};
        LoseLevelPopUp::createPopUp(driver.scene(), params).then([](LoseLevelPopUp& popUp) {
            if (auto* streak = popUp.featureComponents().getComponent<BirdTreeLoseLevelPopUpComponent>()) {
                streak->showPopUp(popUp, 2);
                streak->showBirdTreeRemainingBonuses();
            }
        });
    });
}

} // namespace

void addEventsGallery(Gallery& gallery) {
    // Offline there is no league table, so the end shows the variant without a place.
    gallery.add("events/EndMagicBallsPopUp", [](Driver& driver) {
        driver.run("expect-error \"Unknown magic balls event place\"");
        EndMagicBallsRoute::showPopUP(driver.scene(), {});
    });
    gallery.add("events/EndMagicBallsPopUp-first", [](Driver& driver) { endLeague(driver, 40, {}); });
    gallery.add("events/EndMagicBallsPopUp-seventh", [](Driver& driver) {
        std::vector<MagicBallsPlayer> rivals;
        for (int i = 0; i < 9; ++i) {
            rivals.push_back({.playerId = "r" + std::to_string(i),
                              .ballsCount = 60 - 5 * i,
                              .lastLevel = 80 + 13 * i,
                              .avatar = 1 + i,
                              .playerName = "Rival " + std::to_string(i + 1)});
        }
        endLeague(driver, 33, rivals);
    });
    gallery.add("events/MagicBallsTutorialPopUp",
                [](Driver& driver) { MagicBallsTutorialPopUpRoute::showPopUp(driver.scene(), false, {}); });
    gallery.add("events/CollectMagicBallsPopUp", std::string(kInLeague) + R"(
                                                  skip 20h
                                                  restart
                                                  wait-loaded
                                                  wait 3
                                                  dismiss-until ChooseLevelScene
                                                  tap magicBallsButton
                                                  expect-screen CollectMagicBallsPopUp)");
    gallery.add("events/ChooseLevelScene-league", std::string(kInLeague) + "\nexpect magicBallsButton");
    // The lose pop-up of a level in the league, after the first attempt to give up with balls to lose.
    gallery.add("events/LoseLevelPopUp-league", [](Driver& driver) {
        driver.run("play-level 12\nwait-board");
        LoseLevelPopUp::Params params{.level = LevelManager::Instance().getMainLevelInfo(12)};
        LoseLevelPopUp::createPopUp(driver.scene(), params).then([](LoseLevelPopUp& popUp) {
            if (auto* balls = popUp.featureComponents().getComponent<MagicBallsLoseLevelPopUpComponent>()) {
                balls->showPopUp(popUp);
                balls->showMagicBallsRemainingBonuses();
            }
        });
    });
    addWinStreakGallery(gallery);
}

} // namespace zovav
