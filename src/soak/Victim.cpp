#include "soak/Victim.h"

#include <sstream>

#include "autoplay/Screen.h"
#include "backend/actions/ApiPendingActions.h"
#include "backend/actions/PlayerActions.h"
#include "backend/client/Api.h"
#include "backend/facades/ApiLevel.h"
#include "backend/progress/PlayerProgress.h"
#include "devtools/widgets/BonusCollectionGameTest.h"
#include "economy/store/offers/DecorDailyBonusOffer.h"
#include "economy/wallet/billboard/MultipleRewardedVideoManager.h"
#include "economy/wallet/decor/DecorDailyBonusManager.h"
#include "events/campaign/BonusCollectionManager.h"
#include "events/chest/TreasureChestEventManager.h"
#include "events/growup/GrowUpEventManager.h"
#include "events/league/MagicBallsEventManager.h"
#include "events/league/MagicBallsPopUps.h"
#include "framework/util/TimeUtilsMS.h"
#include "level/LevelManager.h"
#include "level/end/EndLevelScene.h"
#include "level/scene/LevelScene.h"
#include "platform/Environment.h"
#include "platform/Settings.h"
#include "platform/files/DataFolder.h"
#include "soak/RandomPlayer.h"
#include "soak/Round.h"
#include "world/tasks/TaskActions.h"
#include "world/tasks/TaskManager.h"
#include "world/tasks/pets/AnimalModificationManager.h"

namespace zovav {
namespace {

constexpr std::string_view kNoteMark = "queued";

/// An arrival at the hub, as a level's end or the hub's own buttons make one. Never from a level under way, whose
/// win goes on to load its end scene beside the hub, nor from that end scene, which goes on to the hub by itself.
void arriveAtHub(Driver& driver) {
    GameScene* scene = GameScene::activeScene();
    if (Screen::isLoaded() && !dynamic_cast<LevelScene*>(scene) && !dynamic_cast<EndLevelScene*>(scene)) {
        LevelManager::openChooseLevelScene({});
        driver.waitUntilLoaded();
    }
}

/// A level's end, or a purchase, in a single frame: real play alone would leave a kill little to catch.
void act(Driver& driver, Random& random) {
    switch (random.range(0, 6)) {
        case 0: ApiLevel::setLevelScore(playerNextLevel(), random.range(50, ApiLevel::MaxCoinsPerLevel)); break;
        case 1: driver.run("give crystals 1"); break;
        case 2: ApiPendingActions::Instance().addAction(UseCoinsAction(random.range(1, 10))); break;
        case 3: ApiPendingActions::Instance().flush(); break;
        case 4: driver.run(random.chance(0.2f) ? "minimise 1s" : "wait 0.3"); break;
        default: driver.runFrames(random.range(1, 10));
    }
    driver.runFrames();
}

/// Stars spent on the book's tasks when there are some to pay for, and on made-up ones as well, with their timers,
/// prizes and days.
void actOnTasks(Driver& driver, Random& random) {
    TaskManager& tasks = TaskManager::Instance();
    ApiPendingActions& queue = ApiPendingActions::Instance();
    const int taskId = random.range(1, 60);
    switch (random.range(0, 5)) {
        case 0: {
            const std::vector<const SerTask*> active = tasks.getActiveTasks();
            if (!active.empty() && tasks.canFinishTask(*active.front())) {
                tasks.approveTask(*active.front(), TaskManager::ServerID_Done, 0, TaskManager::PricingMode::NoDecor);
            } else {
                queue.addAction(ApproveTaskAction(taskId, TaskManager::ServerID_Done));
            }
            break;
        }
        case 1:
            queue.addAction(
                ApproveTaskAction(taskId, TaskManager::ServerID_Timer, false, random.range(0, 7200) * int64_t{1000}));
            break;
        case 2: queue.addAction(PrizeForTaskAction(taskId, random.range(1, 1000))); break;
        case 3:
            if (const NewDayInfo info = tasks.getNewDayInfo(); info.hasNewDay) {
                tasks.finishDay(info);
            } else {
                queue.addAction(FinishDayAction(TaskManager::getFinishDayGift(), random.range(1, 9)));
            }
            break;
        default: act(driver, random);
    }
    driver.runFrames();
}

/// Decorations bought for coins and for videos, and changed back and forth.
void actOnDecor(Driver& driver, Random& random) {
    ApiPendingActions& queue = ApiPendingActions::Instance();
    const int taskId = random.range(1, 20);
    switch (random.range(0, 4)) {
        case 0:
            queue.addAction(
                BuyNewDecorAction(taskId, random.range(15, 19), random.range(50, 600), random.chance(0.3f)));
            break;
        case 1: queue.addAction(ApproveTaskAction(taskId, random.range(10, 17), random.chance(0.7f))); break;
        case 2: driver.run("give coins 500"); break;
        default: act(driver, random);
    }
    driver.runFrames();
}

/// Skins and cloths bought for coins and for videos, and put on and off, as the pets' pages do and with made-up ids.
void actOnPets(Driver& driver, Random& random) {
    AnimalModificationManager& pets = AnimalModificationManager::Instance();
    const int animalId = random.range(1, 4);
    const int modificationId = random.range(1, 8);
    switch (random.range(0, 5)) {
        case 0: pets.buyModification(animalId, modificationId, random.chance(0.3f)); break;
        case 1: pets.setModification(animalId, modificationId); break;
        case 2:
            ApiPendingActions::Instance().addAction(
                MetaGameBuyNewModificationAction(animalId, modificationId, random.range(50, 900), random.chance(0.3f)));
            break;
        case 3: driver.run("give coins 500"); break;
        default: act(driver, random);
    }
    driver.runFrames();
}

/// The league's balls, and its end on the hub, whose pop-up is collected or closed.
void actOnLeague(Driver& driver, Random& random) {
    MagicBallsEventManager& league = MagicBallsEventManager::Instance();
    switch (random.range(0, 4)) {
        case 0:
            if (league.isEventActive()) {
                league.addBalls(random.range(1, 6));
            }
            break;
        case 1:
            if (const std::vector<Node*> end = Screen::find("EndMagicBallsPopUp"); !end.empty()) {
                // As its buttons do.
                auto* popUp = end.back()->component<EndMagicBallsPopUp>();
                if (popUp && random.chance(0.5f)) {
                    popUp->signalOnCollect.raise();
                } else if (popUp) {
                    popUp->hideInitiated();
                }
            } else if (const auto close = Screen::tapPoint("popUpBackground/closeButton")) {
                // The hub's other offers and prompts stand before the league's end.
                driver.tapAt(*close);
            } else if (const auto skip = Screen::tapPoint("skipButton")) {
                driver.tapAt(*skip);
            } else if (league.isPrizeDue()) {
                // The end shows on an arrival at the hub.
                arriveAtHub(driver);
            }
            break;
        default: act(driver, random);
    }
    driver.runFrames();
}

/// The billboard's videos as its pop-up pays them, a new series when the old one's day is over, the statue bought as
/// a purchase grants it, and the day's gift claimed as the hub's launch does.
void actOnGifts(Driver& driver, Random& random) {
    MultipleRewardedVideoManager& billboard = MultipleRewardedVideoManager::Instance();
    switch (random.range(0, 6)) {
        case 0:
            billboard.onBeforePopUp();
            if (!MultipleRewardedVideoManager::completedAllVideos()) {
                billboard.giveReward();
            }
            break;
        case 1:
            if (!Api::Instance().currentPlayer().isDecorDailyBonusBought) {
                ApiPendingActions::Instance().addAction(DecorDailyBonusOfferAction());
            }
            break;
        case 2:
            if (DecorDailyBonusManager::isDecorDailyBonusTime()) {
                DecorDailyBonusManager::Instance().scoreUpDecorDailyBonus(
                    DecorDailyBonusManager::getDecorDailyBonusId());
            }
            break;
        case 3:
            if (random.chance(0.3f)) {
                // The launch steps pay the gift and open the billboard on an arrival at the hub.
                arriveAtHub(driver);
            }
            break;
        default: act(driver, random);
    }
    driver.runFrames();
}

/// The campaign's start, levels, prizes and refills. Offline, where the backend schedules none, a test campaign is
/// scheduled on the device instead.
void actOnCampaign(Driver& driver, Random& random) {
    BonusCollectionManager& campaign = BonusCollectionManager::Instance();
    if (playerNextLevel() < BonusCollectionManager::FIRST_LEVEL_TO_START) {
        ApiLevel::setLevelScore(playerNextLevel(), random.range(50, ApiLevel::MaxCoinsPerLevel));
    }
    const bool active = campaign.isEventActive();
    switch (random.range(0, 7)) {
        case 0:
            if (campaign.canStartEvent()) {
                campaign.startEvent();
            } else if (!campaign.data() && !Api::Instance().isOnline()) {
                BonusCollectionGameTest::startTestEvent(random.range(0, 2) * TimeUtilsMS::kHour);
            }
            break;
        case 1:
            if (active && campaign.getRemainingLives() > 0 &&
                campaign.getNextLevelId() <= BonusCollectionManager::BONUS_COLLECTION_LEVELS) {
                campaign.markLevelAsPassed(campaign.getNextLevelId(), random.range(1, 300));
            }
            break;
        case 2:
            if (campaign.getRemainingLives() > 0) {
                campaign.markLevelAsLost();
            }
            break;
        case 3: campaign.useGift(campaign.getNextAvailableGiftId()); break;
        case 4:
            if (!campaign.refillIfCan()) {
                campaign.refillForCoins();
            }
            break;
        default: act(driver, random);
    }
    driver.runFrames();
}

/// Wins past the level at which the grow-up event and the chest start, each paid as its win scene pays, or left for
/// the next win as when the scene is left early; between them the events start, and now and then the clock runs past
/// their end. Offline, where the hub starts neither, they are started as the hub would.
void actOnEvents(Driver& driver, Random& random) {
    GrowUpEventManager& growUp = GrowUpEventManager::Instance();
    TreasureChestEventManager& chest = TreasureChestEventManager::Instance();
    if (playerNextLevel() <= GrowUpEventManager::kFirstLevelAfter) {
        ApiLevel::setLevelScore(playerNextLevel(), random.range(50, ApiLevel::MaxCoinsPerLevel));
    }
    // Not the client's state, which is offline until the log-in has answered.
    const bool offline = !environment().debugBuild;
    switch (random.range(0, 8)) {
        case 0:
            if (growUp.canStartGrowUpEvent() || (offline && growUp.getEventRemainingTime() < 1)) {
                growUp.startGrowUpEvent();
            }
            break;
        case 1:
            if (chest.canStartEvent() || (offline && !chest.isEventActive() && !growUp.isGrowUpEventNow())) {
                chest.startEvent();
            }
            break;
        case 2:
        case 3:
            if (!isAllLevelsPassed()) {
                ApiLevel::setLevelScore(playerNextLevel(), random.range(50, ApiLevel::MaxCoinsPerLevel));
            }
            [[fallthrough]];
        case 4:
            if (const int number = growUp.getGiftNumber(); number >= 0 && random.chance(0.8f)) {
                growUp.scoreUpGrowUpEventGift(*GrowUpEventManager::getGrowUpEventGift(number),
                                              GrowUpEventManager::giftsBarLevels[static_cast<size_t>(number)]);
            }
            if (random.chance(0.8f)) {
                chest.scoreUpGift();
            }
            break;
        case 5:
            if (random.chance(0.1f)) {
                driver.run(random.chance(0.5f) ? "skip 33h" : "skip 3d");
            }
            break;
        default: act(driver, random);
    }
    driver.runFrames();
}

} // namespace

std::vector<Victim::Note> Victim::readNotes(const std::string& output) {
    std::vector<Note> notes;
    // The kill may have cut the last line short.
    std::istringstream lines(output.substr(0, output.rfind('\n') + 1));
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string mark;
        Clock::rep ticks = 0;
        std::string action;
        if (words >> mark >> ticks >> std::ws && mark == kNoteMark && std::getline(words, action)) {
            notes.push_back({Clock::time_point(Clock::duration(ticks)), action});
        }
    }
    return notes;
}

std::string Victim::withoutNotes(const std::string& output) {
    std::istringstream lines(output);
    std::string rest;
    for (std::string line; std::getline(lines, line);) {
        if (!line.starts_with(kNoteMark)) {
            rest += line + '\n';
        }
    }
    return rest;
}

void Victim::run(Round& round) const {
    Driver::Options options = round.drawDriverOptions();
    // Play goes on while a request is on its way, or stalls.
    options.serverWait = 0.005f;
    Driver driver(options, round.camera);
    const DataFolder claim(dataDir);
    environment().dataDir = dataDir;
    if (!configDir.empty()) {
        environment().configDir = configDir;
        environment().debugBuild = true;
        settings().overrideFrom(Settings::userFile());
    }
    driver.allowError("backend has not returned PA result");
    if (kind == "kill") {
        // Its round takes the disk away now and then.
        driver.allowError("Can't save the game");
    }
    if (kind == "events") {
        // Its round mutates the server's schedules.
        driver.allowError("The campaign's data cannot be read");
    }
    // Rounds whose play moves the clock on by days start each life far beyond what the ones before could reach.
    driver.run(fmt::format("skip {}d", kind == "events" || kind == "story" ? life * 1000 : life));
    if (kind == "story") {
        // Decorations are paid for with videos as well. Not with money: the server credits a purchase outside the
        // queue, where the round cannot account for it.
        driver.run("adverts");
    }
    driver.game();

    std::set<PendingActionPtr> noted;
    Api::Instance().signalPlayerUpdated.add(&driver, [&noted](const Player&) {
        for (const PendingActionPtr& action : ApiPendingActions::Instance().getPendingActions()) {
            if (noted.insert(action).second) {
                fmt::print("{} {} {}\n", kNoteMark, Clock::now().time_since_epoch().count(),
                           action->toJSON().ToString());
            }
        }
        std::fflush(stdout);
    });
    // A stalled log-in is ended by the round, in real time.
    driver.waitUntil("the loading to end", Screen::isLoaded, 3600);

    // A long round can win the whole campaign, after which there is no level to open.
    if (round.random.chance(0.4f) && !isAllLevelsPassed()) {
        driver.run(fmt::format("give coins 100000\nplay-level {}", playerNextLevel()));
        driver.run("win-level");
    }
    if (kind == "story") {
        RandomPlayer player(round, driver);
        player.restarts = false;
        player.resetsProgress = false;
        player.turnsClockBack = false;
        while (true) {
            // Won levels give the stars that the tasks take.
            if (round.random.chance(0.1f)) {
                act(driver, round.random);
            } else {
                player.playStory(1);
            }
        }
    }
    const auto play = kind == "tasks"      ? actOnTasks
                      : kind == "decor"    ? actOnDecor
                      : kind == "pets"     ? actOnPets
                      : kind == "league"   ? actOnLeague
                      : kind == "gifts"    ? actOnGifts
                      : kind == "campaign" ? actOnCampaign
                      : kind == "events"   ? actOnEvents
                                           : act;
    while (true) {
        play(driver, round.random);
    }
}

} // namespace zovav
