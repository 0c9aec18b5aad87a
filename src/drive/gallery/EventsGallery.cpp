/*
 * Registers pictures of the game's timed events: holiday, battle pass, campaign, league, win
 * streak, piggy bank, grow-up event and treasure chest. Each entry first brings its event into a
 * known state, through its manager, the player's record, pending actions or a driver script, and
 * then opens a pop-up, route or scene over it. The order matters, because screens read that state
 * as they are built; those that stood there before are refreshed by hand. State lives in
 * singletons, so a helper sets what its pictures depend on. Entries with `seconds` set choose
 * their own moment within an animation.
 */
#include "backend/actions/ApiPendingActions.h"
#include "backend/client/Api.h"
#include "backend/player/Player.h"
#include "backend/progress/PlayerProgress.h"
#include "devtools/widgets/BonusCollectionGameTest.h"
#include "drive/Driver.h"
#include "drive/Gallery.h"
#include "drive/gallery/GalleryLevels.h"
#include "events/OpenGiftPopUp.h"
#include "events/backend/BackendEventsManager.h"
#include "events/battlepass/BattlePassPopUps.h"
#include "events/battlepass/BattlePassRoutes.h"
#include "events/birdtree/BirdTreeEventManager.h"
#include "events/birdtree/BirdTreeFeature.h"
#include "events/birdtree/BirdTreePopUps.h"
#include "events/campaign/BonusCollectionActions.h"
#include "events/campaign/BonusCollectionHub.h"
#include "events/campaign/BonusCollectionLevel.h"
#include "events/campaign/BonusCollectionManager.h"
#include "events/campaign/BonusCollectionPopUps.h"
#include "events/campaign/BonusCollectionScene.h"
#include "events/chest/TreasureChestEventManager.h"
#include "events/chest/TreasureChestPopUp.h"
#include "events/growup/AnimalEventPopUp.h"
#include "events/growup/GrowUpEventManager.h"
#include "events/growup/GrowUpEventRoute.h"
#include "events/holiday/HolidayDecorRoutes.h"
#include "events/holiday/HolidayEventManager.h"
#include "events/holiday/HolidayHub.h"
#include "events/holiday/HolidayLevelFeature.h"
#include "events/holiday/HolidayPopUps.h"
#include "events/holiday/HolidayRoutes.h"
#include "events/league/MagicBallsEventManager.h"
#include "events/league/MagicBallsFeature.h"
#include "events/league/MagicBallsRoutes.h"
#include "events/piggy/PiggyEventManager.h"
#include "events/piggy/PiggyFeature.h"
#include "events/piggy/PiggyPopUps.h"
#include "framework/json/Json.h"
#include "framework/loading/LoadingTask.h"
#include "framework/util/TimeUtilsMS.h"
#include "hub/scene/ChooseLevelScene.h"
#include "level/LevelManager.h"
#include "level/LevelSceneLoader.h"
#include "level/end/EndLevelScene.h"
#include "level/popups/LevelPopUp.h"
#include "level/popups/LoseLevelPopUp.h"
#include "level/scene/LevelScene.h"
#include "match3/engine/VevidOrare3Core.h"
#include "sandbox/server/DevServer.h"
#include "sandbox/server/EventSchedule.h"
#include "sandbox/server/LeaguePaths.h"
#include "shell/resources/ResourceHolder.h"
#include "shell/scenes/GameScene.h"
#include "stage/templates/Templates.h"
#include "tutorials/hub/Tutorial_GrowUpEventIntro.h"
#include "tutorials/hub/Tutorial_HolidayEventIntro.h"
#include "world/map/IsoInput.h"
#include "world/map/Isometric.h"
#include "world/map/WorldHolder.h"
#include "world/map/WorldRenderer.h"

namespace zovav {
namespace {

/// A player past twenty levels, enrolled in the development server's league and at the hub.
constexpr const char* kInLeague = R"(server
                                     store-int multiple_rewarded.is_intro_shown 1
                                     pass-levels 30
                                     restart
                                     wait-loaded
                                     dismiss-until MagicBallsTutorialPopUp
                                     tap MagicBallsTutorialPopUp/playButton
                                     wait 2
                                     dismiss-until ChooseLevelScene)";

/// Ends the league with `balls` for the player, and comes back to the hub for its end.
void endLeague(Driver& driver, int balls, const std::vector<MagicBallsPlayer>& rivals) {
    // Enrolment comes first, since the rivals and the balls below belong to a league that is
    // already running.
    driver.run(kInLeague);
    driver.server().withStore([&](ServerStore& store) {
        // With no rivals given, the server's own league is left as it is.
        if (!rivals.empty()) {
            setLeagueRivals(store, scheduledEvent(store, BackendEventsTypes::MagicBallsEvent)->id, rivals);
        }
    });
    // The balls are added while the league still runs; the event is ended in the server's store
    // after that.
    MagicBallsEventManager::Instance().addBalls(balls);
    driver.server().withStore(
        [](ServerStore& store) { endScheduledEvent(store, BackendEventsTypes::MagicBallsEvent, TimeUtilsMS::Now()); });
    // The event ends at the present moment, so a minute more puts its end clearly in the past
    // before the restart loads it.
    driver.advanceClock(TimeUtilsMS::kMinute);
    driver.run("restart\nwait-loaded\ndismiss-until EndMagicBallsPopUp");
}

/// A win streak of two days at that step, as the backend would schedule it.
void runWinStreak(int step) {
    // The start lies an hour back and the event lasts two days, which leaves 47 hours on its
    // countdown.
    const int64_t now = TimeUtilsMS::Now();
    auto entry = std::make_shared<BackendEventData>();
    entry->id = 1;
    entry->type = BackendEventsTypes::BirdTreeEvent;
    entry->startDate = now - TimeUtilsMS::kHour;
    entry->duration = 2 * TimeUtilsMS::kDay;
    // The event list must hold the entry before the streak's manager updates its info from it; the
    // step is set last, on an event that is already known.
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
    // The first win of a streak, which is no other win in a row.
    gallery.add("events/BirdTreeCongratulationPopUp-firstWin", [](Driver& driver) {
        runWinStreak(1);
        BirdTreeCongratulationPopUp::createPopUp(driver.scene());
    });
    // The pre-level pop-up of a level that starts with the streak's first gift.
    gallery.add("events/LevelPopUp-winStreak", [](Driver& driver) {
        runWinStreak(1);
        LevelPopUp::createPopUp(driver.scene(), {.level = LevelManager::Instance().getMainLevelInfo(46)})
            .then([](LevelPopUp& popUp) {
                // The streak's part is looked up once the pop-up exists. If the pop-up has no such
                // part, it is shown plain.
                if (auto* streak = popUp.featureComponents().getComponent<BirdTreeLevelPopupComponent>()) {
                    // The gift is passed in directly, as the feature a level started at step 1
                    // would carry.
                    streak->showPopUp(popUp, BirdTreeLevelFeature(1));
                }
            });
    });
    // Giving up at step 2, after the warning.
    gallery.add("events/LoseLevelPopUp-winStreak", [](Driver& driver) {
        // Level 47 is brought to the point where its moves have run out, and the parameters for
        // its lose pop-up come back.
        LoseLevelPopUp::Params params = runOutOfMoves(driver, 47);
        LoseLevelPopUp::createPopUp(driver.scene(), params).then([](LoseLevelPopUp& popUp) {
            if (auto* streak = popUp.featureComponents().getComponent<BirdTreeLoseLevelPopUpComponent>()) {
                // The step is handed over here, so this picture needs no running streak.
                streak->showPopUp(popUp, 2);
                streak->showBirdTreeRemainingBonuses();
            }
        });
    });
}

BonusCollectionManager& campaign() {
    return BonusCollectionManager::Instance();
}

/// A campaign that runs on the device alone, with `passed` levels won and `gifts` prizes taken; the tour seen.
void runCampaign(int passed = 0, int gifts = 0) {
    // The event has to start first: its id, read below, is part of each action that follows.
    BonusCollectionGameTest::startTestEvent(30 * TimeUtilsMS::kMinute);
    campaign().setShouldShowTutorial(false);
    const int eventId = campaign().data()->id;
    // One win is sent for each level from 1 on, so runCampaign(4, 1) sends four, for levels 1 to
    // 4. With `passed` at 0 none is sent.
    for (int level = 1; level <= passed; ++level) {
        ApiPendingActions::Instance().addAction(BonusCollectionLevelWin(eventId, level, 100));
    }
    if (gifts > 0) {
        // A single action carries the number in `gifts`, rather than one action for each gift; at
        // 0 it is left out.
        ApiPendingActions::Instance().addAction(BonusCollectionOpenGift(eventId, gifts, {}));
    }
    // Saved even when it is 0, which overwrites a level kept from before.
    BonusCollectionManager::saveLastPassedLevelId(passed);
}

void addCampaignGallery(Gallery& gallery) {
    // The first visit: the tour shows the last prize before the view travels back along the path.
    gallery
        .add("events/BonusCollectionScene-tour",
             [](Driver& driver) {
                 // Starts the event directly, because runCampaign would switch the tour off.
                 BonusCollectionGameTest::startTestEvent();
                 campaign().openBonusCollectionScene({});
                 driver.run("expect-screen BonusCollectionScene");
             })
        .seconds = 0.8f;
    gallery.add("events/BonusCollectionScene-progress", [](Driver& driver) {
        // Four levels won and one prize taken, so the path shows passed levels, a taken prize and
        // the way still ahead.
        runCampaign(4, 1);
        campaign().openBonusCollectionScene({});
        driver.run("expect-screen BonusCollectionScene");
    });
    gallery.add("events/BonusCollectionScene-prize", [](Driver& driver) {
        runCampaign(2);
        campaign().openBonusCollectionScene({});
        driver.run("expect-screen BonusCollectionScene");
        // The cast gives null if another scene is in front, and the prize is then not clicked.
        if (auto* scene = dynamic_cast<BonusCollectionScene*>(&driver.scene())) {
            // The first prize is scrolled into view before it is clicked; index 0 below is that
            // same prize.
            scene->scrollView->centerOn(scene->prizes().front()->node());
            scene->onPrizeClick(0);
        }
    });
    gallery.add("events/BonusCollectionLivesPopUp-out", [](Driver& driver) {
        runCampaign();
        // Three lost levels use up the campaign's lives. The "-ready" picture below opens the same
        // pop-up without any loss.
        for (int i = 0; i < 3; ++i) {
            campaign().markLevelAsLost();
        }
        BonusCollectionLivesPopUp::createPopUp(driver.scene());
    });
    gallery.add("events/BonusCollectionLivesPopUp-ready", [](Driver& driver) {
        runCampaign();
        BonusCollectionLivesPopUp::createPopUp(driver.scene());
    });
    gallery.add("events/BonusLevelInfoPopUp", [](Driver& driver) {
        runCampaign();
        BonusLevelInfoPopUp::createPopUp(driver.scene(), {});
    });
    // The campaign's prizes, in boxes of their sizes; the big one's coins are flying.
    for (int prize = 1; prize <= 3; ++prize) {
        // The number is captured by value, since the loop is over by the time the callback runs.
        // It picks both the box and what the box holds.
        gallery.add(fmt::format("events/OpenGiftPopUp-{}", prize), [prize](Driver& driver) {
            runCampaign();
            OpenGiftPopUp::createPopUp(driver.scene(), {.giftId = prize, .bonusGift = campaign().getGiftInfo(prize)});
            driver.run("wait 1.2");
        });
    }
    gallery.add("events/BonusEventSticker", [](Driver& driver) {
        runCampaign();
        BonusEventStartRoute::startRoute(driver.scene(), [] {});
    });
    gallery.add("events/LevelPopUp-campaign", [](Driver& driver) {
        runCampaign(5, 1);
        // Five levels are passed, so this is the sixth of the campaign; its board is borrowed from
        // the level with id 60.
        auto level = std::make_shared<BonusCollectionLevelInfoExtra>(6, LevelManager::Instance().getLevelById(60));
        LevelPopUp::createPopUp(driver.scene(), {.level = level});
    });
    // A bonus level on the campaign's background, and Grandpa with the jar once it is won.
    const auto playBonusLevel = [](Driver& driver) {
        runCampaign(2);
        // The third campaign level, next after the two passed, played on the board of the level
        // with id 38.
        auto level = std::make_shared<BonusCollectionLevelInfoExtra>(3, LevelManager::Instance().getLevelById(38));
        LevelSceneLoader::openSceneSync({.level = level});
        driver.run("wait-board");
    };
    gallery.add("events/LevelScene-campaign", playBonusLevel);
    gallery
        .add("events/LevelScene-campaign-won",
             [playBonusLevel](Driver& driver) {
                 playBonusLevel(driver);
                 // The moves are set before the level is won, so the win starts from a known
                 // number of them.
                 driver.run("set-moves 250\nwin-level");
             })
        .seconds = 3.5f;
    gallery.add("events/LoseLevelPopUp-campaign", [](Driver& driver) {
        runCampaign();
        // One loss is recorded first, so that the remaining lives shown below are fewer than at
        // the start.
        campaign().markLevelAsLost();
        LoseLevelPopUp::Params params = runOutOfMoves(driver, 12);
        // runOutOfMoves gives the parameters of the ordinary level 12. The level is swapped for a
        // campaign level on the same board, so that the pop-up treats it as part of the campaign.
        params.level = std::make_shared<BonusCollectionLevelInfoExtra>(1, LevelManager::Instance().getLevelById(12));
        LoseLevelPopUp::createPopUp(driver.scene(), params).then([](LoseLevelPopUp& popUp) {
            if (auto* lives = popUp.featureComponents().getComponent<BonusCollectionLoseLevelPopUpComponent>()) {
                // The count is read when the pop-up is there, from the same campaign that recorded
                // the loss.
                lives->showRemainingLives(campaign().getRemainingLives());
            }
        });
    });
}

/// A grow-up event started at level 41, with that many levels won since.
void runGrowUp(Driver& driver, int won) {
    // The event must start between the two scripts, so that the first 40 levels don't count
    // towards it. `pass-levels` is given a total, not a number to add: with `won` at 7 it gets 47.
    driver.run("pass-levels 40");
    GrowUpEventManager::Instance().startGrowUpEvent();
    driver.run(fmt::format("pass-levels {}", 40 + won));
}

/// A treasure chest started at level 41, with that many levels won since.
void runTreasureChest(Driver& driver, int won) {
    // Goes by the same steps as runGrowUp: 40 levels before the chest starts, then the total
    // including those won since, so 3 gives 43.
    driver.run("pass-levels 40");
    TreasureChestEventManager::Instance().startEvent();
    driver.run(fmt::format("pass-levels {}", 40 + won));
}

/// The win scene of the player's last won level, its coins collected at once unless `collect` is false.
void openWinScene(Driver& driver, bool collect = true) {
    driver.scene();
    // The next level is one past the last won. After `pass-levels 46` it is 47, and this takes
    // level 46.
    const LevelPtr level = LevelManager::Instance().getMainLevelInfo(playerNextLevel() - 1);
    // The level's resources are loaded on the spot, before the task that opens the win scene is
    // executed.
    level->getResourcesHolder()->loadSync();
    LoadingTaskExecutor::execute(EndLevelScene::getLoadingTask({level, LevelEndType::WinLevel, 100}));
    // When collecting, the scene gets 0.7 seconds before the button is tapped, and the caller's
    // picture time follows that tap. Otherwise the script stops once the scene is there.
    driver.run(collect ? "expect-screen EndLevelScene\nwait 0.7\ntap getButton" : "expect-screen EndLevelScene");
}

void openNextLevelPopUp(Driver& driver) {
    // The level comes from the player's progress, so callers set that up first: after
    // runGrowUp(driver, 7) it is level 48.
    LevelPopUp::createPopUp(driver.scene(), {.level = LevelManager::Instance().getMainLevelInfo(playerNextLevel())});
}

void addGrowUpGallery(Gallery& gallery) {
    gallery.add("events/AnimalEventPopUp", [](Driver& driver) {
        runGrowUp(driver, 4);
        AnimalEventPopUp::createPopUp(driver.scene());
    });
    gallery.add("events/LevelPopUp-growUp", [](Driver& driver) {
        runGrowUp(driver, 7);
        openNextLevelPopUp(driver);
    });
    gallery
        .add("events/GrowUpEventIntro",
             [](Driver& driver) {
                 runGrowUp(driver, 0);
                 GameScene& scene = driver.scene();
                 // The nest is set up in the hub before the intro starts, as the event began after
                 // the hub was built.
                 GrowUpEventRoute::initNest(scene, true, [] {});
                 Tutorial_GrowUpEventIntro::startTutorial(scene, [] {});
             })
        .seconds = 2;
    // The second gift flies off the bar and opens; then what it held.
    gallery
        .add("events/EndLevelScene-growUpGift",
             [](Driver& driver) {
                 runGrowUp(driver, 2);
                 // The first gift is marked as taken at 2 levels. The win scene then finds level
                 // 46, six wins into the event, with the second gift due and not the first.
                 GrowUpEventManager::Instance().scoreUpGrowUpEventGift(*GrowUpEventManager::getGrowUpEventGift(0), 2);
                 driver.run("pass-levels 46");
                 openWinScene(driver);
             })
        .seconds = 4.6f;
    // Once all five boosters of the last gift have come in.
    gallery
        .add("events/EndLevelScene-growUpLastGift",
             [](Driver& driver) {
                 runGrowUp(driver, 6);
                 GrowUpEventManager& event = GrowUpEventManager::Instance();
                 // Both earlier gifts are marked as taken, each at its own place on the bar, which
                 // leaves the last one to come with level 52, twelve wins into the event.
                 for (const int number : {0, 1}) {
                     event.scoreUpGrowUpEventGift(*GrowUpEventManager::getGrowUpEventGift(number),
                                                  GrowUpEventManager::giftsBarLevels[static_cast<size_t>(number)]);
                 }
                 driver.run("pass-levels 52");
                 openWinScene(driver);
             })
        .seconds = 5.2f;
}

void addTreasureChestGallery(Gallery& gallery) {
    gallery.add("events/TreasureChestPopUp", [](Driver& driver) {
        runTreasureChest(driver, 0);
        const TreasureChestEventManager& chest = TreasureChestEventManager::Instance();
        // The end time is read from the running event, so the chest has to be started before the
        // pop-up's parameters are put together.
        TreasureChestPopUp::createPopUp(
            driver.scene(), {.eventEnd = chest.getEventEnd(), .gift = TreasureChestEventManager::getGift()});
    });
    gallery.add("events/LevelPopUp-treasureChest", [](Driver& driver) {
        runTreasureChest(driver, 3);
        openNextLevelPopUp(driver);
    });
    gallery
        .add("events/EndLevelScene-treasureChest",
             [](Driver& driver) {
                 // Ten wins since the chest started, so the win scene opens on level 50.
                 runTreasureChest(driver, 10);
                 openWinScene(driver);
             })
        .seconds = 4;
}

/// A piggy bank of `coins`, with `passes` bought and `opened` of them already opened, as the record would hold it.
void runPiggyBank(int coins, int passes = 0, int opened = 0) {
    // A reference into the current player: the fields below change the record itself, not a copy.
    Player& record = Api::Instance().currentPlayer();
    // An hour ago, so that the bank counts as already running.
    record.piggyStart = TimeUtilsMS::Now() - TimeUtilsMS::kHour;
    record.piggyCoins = coins;
    record.piggyPass = passes;
    record.piggySteps = opened;
    // Called last, for the manager to take up the coins just written to the record.
    PiggyEventManager::Instance().updatePiggyCoins();
}

void addPiggyGallery(Gallery& gallery) {
    // One state of the bank. `coins`, `passes` and `opened` go to runPiggyBank unchanged, and
    // `name` ends the entry's name.
    struct Mode {
        const char* name;
        int coins;
        int passes;
        int opened;
    };
    // The last three hold the same 12,000 coins and differ in their passes: Full has none bought
    // or opened, Reward has one bought and still unopened, Additional has one step opened.
    for (const Mode& mode : {Mode{"Initial", 2'350, 0, 0}, Mode{"CanBuy", 8'400, 0, 0}, Mode{"Full", 12'000, 0, 0},
                             Mode{"Reward", 12'000, 1, 0}, Mode{"Additional", 12'000, 0, 1}}) {
        // Captured by value: the list of modes lives no longer than the loop.
        gallery.add(fmt::format("events/PiggyEventPopUp-{}", mode.name), [mode](Driver& driver) {
            runPiggyBank(mode.coins, mode.passes, mode.opened);
            PiggyEventPopUp::createPopUp(driver.scene());
        });
    }
    // The hub with the bank's sticker among the events'.
    gallery.add("events/ChooseLevelScene-piggy", [](Driver& driver) {
        runPiggyBank(5'120);
        // The hub's sticker was built before the bank was filled, so it is initialised again to
        // show the 5,120 coins.
        if (auto* sticker = driver.scene().node().findFirst<PiggyEventSticker>()) {
            sticker->init();
        }
    });
    // The pig over a won level's board, with the level's coins.
    gallery.add("events/LevelScene-piggy", [](Driver& driver) {
        driver.run("play-level 30\nwait-board");
        // The pig's part is looked for in the scene's tree, and the board is pictured without the
        // pig if it isn't there.
        if (auto* pig = driver.scene().node().findFirst<PiggyLevelSceneComponent>()) {
            pig->showPiggyBankAnimation(460, {});
        }
        driver.run("wait 0.9");
    });
}

} // namespace

/// The summer holiday in its second day, as only the gallery and tests make it: the game never switches it on.
void runHoliday() {
    // The manager is given a bare pointer, so this static keeps the object alive after the
    // function returns. Each call replaces it with a fresh one.
    static std::unique_ptr<TestSummerInfo> summer;
    // Begun 30 hours ago, which is 6 hours into the second day.
    summer = std::make_unique<TestSummerInfo>(TimeUtilsMS::Now() - 30 * TimeUtilsMS::kHour);
    HolidayEventManager& holiday = HolidayEventManager::Instance();
    // The switch is overridden because the game leaves it off; the holiday itself is set right
    // after.
    holiday.overrideSwitchForTesting(true);
    holiday.setHoliday(summer.get());
}

/// The shipped holiday book is empty: the gallery's has holiday looks of four of the garden's objects, with the sky
/// bench and the blue mailbox bought.
constexpr std::string_view kHolidayBook = R"({"d": [{"di": 1, "t": [
    {"ti": 901, "gi": "bench", "pdo": [10, 1001, 1002], "pdp": [{"se": 1001, "pr": 40}, {"se": 1002, "pr": 60}],
     "si": [{"st": "wood", "se": 10}, {"st": "sky", "se": 1001}, {"st": "red", "se": 1002}],
     "a": [{"t": 9, "i1": 10, "i2": 1001, "i3": 1002}]},
    {"ti": 902, "gi": "mailbox", "pdo": [1003, 1004, 1005],
     "pdp": [{"se": 1003, "pr": 30}, {"se": 1004, "pr": 30}, {"se": 1005, "pr": 50}],
     "si": [{"st": "red", "se": 10}, {"st": "blue", "se": 1003}, {"st": "yellow", "se": 1004}, {"st": "violet", "se": 1005}]},
    {"ti": 903, "gi": "front-bed", "pdo": [1006, 1007], "pdp": [{"se": 1006, "pr": 80}, {"se": 1007, "pr": 120}],
     "si": [{"st": "tulips", "se": 10}, {"st": "daisies", "se": 1006}, {"st": "sunflowers", "se": 1007}]},
    {"ti": 904, "gi": "shed", "pdo": [1008, 1009, 1010],
     "pdp": [{"se": 1008, "pr": 150}, {"se": 1009, "pr": 150}, {"se": 1010, "pr": 1500}],
     "si": [{"st": "red", "se": 10}, {"st": "blue", "se": 1008}, {"st": "green", "se": 1009}, {"st": "yellow", "se": 1010}]}
  ]}]})";

// Gives the world the book above and the player a matching record. The record's ids must occur in
// the book, as screens look the purchases up there.
void useHolidayBook() {
    auto book = std::make_unique<SerAllTasks>();
    book->fromJSON(JSONObject(kHolidayBook));
    // The world holder owns the book from here on, in place of the one it held.
    WorldHolder::Instance().holidayTasks = std::move(book);
    PlayerHolidayEvent& record = Api::Instance().currentPlayer().holidayEvent;
    record.currency = 340;
    // Task 901 with 1001 is the sky bench, and task 902 with 1003 the blue mailbox.
    record.decor = {{.taskId = 901, .serverId = 1001}, {.taskId = 902, .serverId = 1003}};
}

void addHolidayGallery(Gallery& gallery) {
    // The three gifts' boxes open as the gift box of every event does.
    for (int giftId = 1; giftId <= 3; ++giftId) {
        gallery
            .add("events/OpenGiftPopUp-holiday" + std::to_string(giftId),
                 [giftId](Driver& driver) {
                     runHoliday();
                     // The same number selects the gift's contents and its box, so the two can't
                     // drift apart.
                     HolidayGiftRoute::showHolidayGiftPopUp(
                         driver.scene(),
                         {.gift = *HolidayEventManager::Instance().getNextGift(giftId), .giftId = giftId}, {});
                 })
            .seconds = 2;
    }
    // The counter as the holiday's screens hold it, over the hub.
    gallery.add("events/HolidayCurrencyUpdate", [](Driver& driver) {
        runHoliday();
        // Set before the counter is created, so that it already has 340 to show.
        Api::Instance().currentPlayer().holidayEvent.currency = 340;
        Templates::Instance().create<Node>("holiday-currency-summer", driver.scene().node());
    });
    // 0 stands for no prize and gives the plain pop-up; 3 goes on to tap `prize3/button` in it.
    for (const int prize : {0, 3}) {
        gallery.add(prize ? "events/HolidayDecorPopUp-prize" : "events/HolidayDecorPopUp", [prize](Driver& driver) {
            runHoliday();
            useHolidayBook();
            ViewHolidayDecorRoute::startRoute(driver.scene(), {});
            if (prize) {
                driver.run(fmt::format("expect-screen HolidayDecorPopUp\nwait 0.5\ntap prize{}/button", prize));
            }
        });
    }
    // The bench's holiday looks as its task offers them: the sky one bought, the red one for flowers.
    gallery
        .add("events/ChooseDecorPopUp-holiday",
             [](Driver& driver) {
                 // The hub has to be loaded first, because its map is searched for below.
                 driver.run("wait-loaded");
                 runHoliday();
                 useHolidayBook();
                 auto* map = driver.scene().node().findFirst<WorldRenderer>();
                 // Task 901 is the bench of kHolidayBook, so useHolidayBook must have run by now.
                 const SerTask* task = TaskManager::Instance().holidayTasks().getTaskById(901);
                 // Fails with a message rather than going on: both pointers are dereferenced or
                 // handed on below.
                 if (!map || !task) {
                     throw ScriptFailure("There is no holiday decoration to choose");
                 }
                 ChooseDecorParams params;
                 params.groupId = *task->groupId;
                 params.map = map;
                 params.task = *task;
                 // The variants come from the task itself, so the choice offers the looks the book
                 // lists for the bench.
                 params.variants = *task->getVariationTask();
                 // A task's scene offers it with the hub's buttons hidden, and the group in the middle.
                 if (auto* hub = dynamic_cast<ChooseLevelScene*>(&driver.scene())) {
                     hub->setButtonsAlwaysHidden(true);
                 }
                 const SerGroup* group = map->getStateGroup(params.groupId);
                 // Without an input or the group the camera stays where it is, and the choice
                 // still opens.
                 if (IsoInput* input = map->input(); input && group) {
                     input->setCameraPosition(Isometric::IsoToScreen(group->getGroupCenter()), false);
                 }
                 BuyHolidayDecorRoute::startBuyDecor(driver.scene(), params, {});
             })
        .seconds = 2;
    // The hub with the holiday's sticker, its time left and the flowers held.
    gallery.add("events/ChooseLevelScene-holiday", [](Driver& driver) {
        runHoliday();
        useHolidayBook();
        // The hub was built before the holiday was switched on, so its container is refreshed to
        // show it.
        if (auto* holiday = driver.scene().node().findFirst<HolidayEventGuiContainer>()) {
            holiday->refresh();
        }
    });
    // The intro at the sticker, and then at the flowers' counter among the decorations.
    for (const bool counter : {false, true}) {
        gallery
            .add(counter ? "events/HolidayEventIntro-counter" : "events/HolidayEventIntro",
                 [counter](Driver& driver) {
                     runHoliday();
                     useHolidayBook();
                     GameScene& hub = driver.scene();
                     if (auto* holiday = hub.node().findFirst<HolidayEventGuiContainer>()) {
                         holiday->refresh();
                     }
                     // The container has been refreshed by now, so the intro finds the holiday's
                     // sticker in the hub.
                     Tutorial_HolidayEventIntro::startTutorial(hub, {});
                     driver.run("wait 0.5");
                     // Without `counter` the pointer stays null and the picture shows the first
                     // step. With it, a click on the sticker moves the intro on to the
                     // decorations.
                     if (auto* sticker = counter ? hub.node().findFirst<HolidayEventSticker>() : nullptr) {
                         sticker->node().findFirst<Collider>()->click();
                     }
                 })
            .seconds = 1.5f;
    }
    gallery.add("events/LevelPopUp-holiday", [](Driver& driver) {
        runHoliday();
        openNextLevelPopUp(driver);
    });
    // A won level's flowers beside its coins; then on their way to their counter, once the score block has faded.
    for (const bool collect : {false, true}) {
        gallery
            .add(collect ? "events/EndLevelScene-holidayCollect" : "events/EndLevelScene-holiday",
                 [collect](Driver& driver) {
                     runHoliday();
                     // The holiday and its 120 flowers are in place before the win scene is built,
                     // since that scene shows them beside the coins.
                     Api::Instance().currentPlayer().holidayEvent.currency = 120;
                     openWinScene(driver, collect);
                 })
            .seconds = collect ? 0.8f : 1.2f;
    }
    gallery.add("events/HolidayDecorCurrencyPopUp", [](Driver& driver) {
        runHoliday();
        HolidayDecorCurrencyPopUp::showPopUp(driver.scene(), HolidayType::Summer, {});
    });
    gallery.add("events/LoseLevelPopUp-holiday", [](Driver& driver) {
        // The level is played out before the holiday starts, and the holiday's part of the pop-up
        // is then shown by hand in the callback.
        const LoseLevelPopUp::Params params = runOutOfMoves(driver, 12);
        runHoliday();
        LoseLevelPopUp::createPopUp(driver.scene(), params).then([](LoseLevelPopUp& popUp) {
            if (auto* holiday = popUp.featureComponents().getComponent<HolidayEventLoseLevelPopUpComponent>()) {
                holiday->showPopUp(popUp);
                holiday->showMessage();
            }
        });
    });
}

/// The season running, as only the gallery and tests make it, `points` into it.
void runBattlePass(int points) {
    // The switch is overridden before the points are set, so that they go to a season that is on.
    BattlePassManager& pass = BattlePassManager::Instance();
    pass.overrideSwitchForTesting(true);
    pass.setActivePointProgressBar(points);
}

void addBattlePassGallery(Gallery& gallery) {
    // Ten days into its season, whose dates are fixed, so that its countdown runs.
    gallery.add("events/BattlePassMainPopUp", [](Driver& driver) {
        // The step is the distance from now to ten days after the start, so the clock lands there
        // whatever the present date. As the season lies in the past, the step is negative.
        driver.advanceClock(BattlePassManager::getStart() + 10 * TimeUtilsMS::kDay - TimeUtilsMS::Now());
        runBattlePass(7);
        BattlePassRouteMainPopUp::openPopUp({});
    });
    gallery.add("events/BattlePassRewardPopUp", [](Driver& driver) {
        runBattlePass(0);
        // Takes the reward listed under 10, and its paid side: both gift and image come from the
        // royale pass.
        const auto& info = BattlePassRewardsManager::Instance().getBattlePassRewardInfo(10);
        BattlePassGiftRoute::battlePassRewardPopUp(
            driver.scene(),
            BattlePassMainPopUpOneRow::getBattlePassRewardPopUpParams(info.rewardPassRoyale().gift,
                                                                      info.rewardPassRoyale().rewardImage),
            {});
    });
    gallery.add("events/BattlePassRewardPopUp-pet", [](Driver& driver) {
        runBattlePass(0);
        // The pet is no gift of coins or boosters, so the gift is left empty and the image alone
        // tells what was won.
        BattlePassRewardPopUp::create(driver.scene(), BattlePassMainPopUpOneRow::getBattlePassRewardPopUpParams(
                                                          {}, BattlePassRewardsManager::RewardNewPet));
    });
    gallery.add("events/BattlePassEnterEventPopUp", [](Driver& driver) {
        runBattlePass(0);
        // The days left are worked out from the season's fixed dates and the present clock, which
        // this entry doesn't move.
        BattlePassEnterEventPopUp::createPopUp(driver.scene(),
                                               {.daysLeft = BattlePassManager::getBattlePassDaysLeft()});
    });
    // This and the next three entries open through their routes without starting the season, as
    // they set no points.
    gallery.add("events/BattlePassInfoPopUp",
                [](Driver& driver) { BattlePassInfoRoute::startRoute(driver.scene(), {}); });
    gallery.add("events/BattlePassTutorialPopUp",
                [](Driver& driver) { BattlePassTutorialRoute::startRoute(driver.scene(), {}); });
    gallery.add("events/BattlePassRoyaleTicketPopUp",
                [](Driver& driver) { BattlePassRoyaleTicketRoute::startRoute(driver.scene(), {}); });
    gallery.add("events/FinalBattlePassPopUp",
                [](Driver& driver) { FinalBattlePassRoute::startRoute(driver.scene(), {}); });
    // The hub with the season's sticker. Its dates lie in the past, so no countdown runs.
    gallery.add("events/ChooseLevelScene-battlePass", [](Driver& driver) {
        runBattlePass(7);
        if (auto* sticker = driver.scene().node().findFirst<BattlePassSticker>()) {
            // The sticker was built with the hub, before the season was switched on, and is
            // initialised again to take up the 7 points.
            sticker->init();
        }
    });
}

// Registers the entries of each event, partly through the helpers above. Nothing is shown yet: the
// callbacks and scripts run when the gallery gets to them.
void addEventsGallery(Gallery& gallery) {
    addHolidayGallery(gallery);
    addBattlePassGallery(gallery);
    addCampaignGallery(gallery);
    // Offline there is no league table, so the end shows the variant without a place.
    gallery.add("events/EndMagicBallsPopUp", [](Driver& driver) {
        // Announced before the route runs, since the error is raised while the pop-up is being
        // opened.
        driver.run("expect-error \"Unknown magic balls event place\"");
        EndMagicBallsRoute::showPopUP(driver.scene(), {});
    });
    // No rivals are set, so the 40 balls are measured against the league the server made itself.
    gallery.add("events/EndMagicBallsPopUp-first", [](Driver& driver) { endLeague(driver, 40, {}); });
    gallery.add("events/EndMagicBallsPopUp-seventh", [](Driver& driver) {
        std::vector<MagicBallsPlayer> rivals;
        rivals.reserve(9);
        // The rivals hold 60, 55, 50, 45, 40, 35, 30, 25 and 20 balls. With 33 the player stands
        // behind six of them and ahead of three, which makes seventh place.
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
    // The common script, carried on by 20 hours and a restart, so that the league has moved on
    // when its button is tapped. The text is made a std::string first, as two character pointers
    // can't be added.
    gallery.add("events/CollectMagicBallsPopUp", std::string(kInLeague) + R"(
                                                  skip 20h
                                                  restart
                                                  wait-loaded
                                                  wait 3
                                                  dismiss-until ChooseLevelScene
                                                  tap magicBallsButton
                                                  expect-screen CollectMagicBallsPopUp)");
    // Ends with a check that the league's button is there, so the picture can't pass for a hub
    // without it.
    gallery.add("events/ChooseLevelScene-league", std::string(kInLeague) + "\nexpect magicBallsButton");
    // The lose pop-up of a level in the league, after the first attempt to give up with balls to lose.
    gallery.add("events/LoseLevelPopUp-league", [](Driver& driver) {
        LoseLevelPopUp::Params params = runOutOfMoves(driver, 12);
        // Without balls collected the game gives up at once, with no warning.
        auto& level = dynamic_cast<LevelScene&>(driver.scene());
        // Three balls are counted in the level's own counter, the one filled by play, so that
        // giving up has something to lose.
        for (int ball = 0; ball < 3; ++ball) {
            level.manager().fruitCounter.countSuperFruitsByLevel();
        }
        LoseLevelPopUp::createPopUp(driver.scene(), params).then([](LoseLevelPopUp& popUp) {
            if (auto* balls = popUp.featureComponents().getComponent<MagicBallsLoseLevelPopUpComponent>()) {
                // The league's part is shown in the pop-up first, and the balls at stake are then
                // presented in it.
                balls->showPopUp(popUp);
                balls->showMagicBallsRemainingBonuses();
            }
        });
    });
    addWinStreakGallery(gallery);
    addPiggyGallery(gallery);
    addGrowUpGallery(gallery);
    addTreasureChestGallery(gallery);
}

} // namespace zovav
