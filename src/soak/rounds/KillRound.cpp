// SIGKILL at random moments of play, saving and syncing, with an account of every action that was ever queued.

#include <algorithm>
#include <thread>

#include "app/ActionKinds.h"
#include "backend/actions/ApiPendingActions.h"
#include "backend/client/Api.h"
#include "economy/wallet/billboard/MultipleRewardedVideoManager.h"
#include "economy/wallet/decor/DecorDailyBonusManager.h"
#include "events/campaign/BonusCollectionActions.h"
#include "events/chest/TreasureChestActions.h"
#include "events/growup/GrowUpEventActions.h"
#include "events/league/MagicBallsActions.h"
#include "framework/util/TimeUtilsMS.h"
#include "platform/Environment.h"
#include "platform/files/DiskObstruction.h"
#include "platform/files/Files.h"
#include "sandbox/server/Accounts.h"
#include "sandbox/server/EventSchedule.h"
#include "sandbox/server/LeaguePaths.h"
#include "soak/ChildProcess.h"
#include "soak/Mutator.h"
#include "soak/Round.h"
#include "soak/Saboteurs.h"
#include "soak/Victim.h"
#include "world/tasks/TaskActions.h"
#include "world/tasks/TaskManager.h"

namespace zovav {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Clock = Victim::Clock;

/// An action this old must outlive a kill.
constexpr auto kSafeAge = 2s;

/// For a process to get going on a busy machine.
constexpr auto kLaunchPatience = 180s;

/// The only player that the round's server ever has.
constexpr const char* kPlayerId = "p1";

class KillRound {
public:
    KillRound(Round& round, std::string_view kind)
        : kind_(kind), round_(round), random_(round.random), driver_(round.drawDriverOptions(), round.camera),
          folder_(environment().dataDir.parent_path()), save_(folder_ / "victim") {}

    void run() {
        round_.count(round_.isOnline ? "players online" : "players offline");
        driver_.run("profile regular");
        // The profile's own progress waits in the queue, and is held to the same account.
        for (const PendingActionPtr& action : ApiPendingActions::Instance().getPendingActions()) {
            enter(action->toJSON().ToString(), true);
        }
        driver_.quit();
        fs::copy(environment().dataDir, save_);
        if (round_.isOnline) {
            writeServerSettings();
        }
        if (kind_ == "events") {
            // Its schedules are mutated, and this game reads them as well.
            driver_.allowError("The campaign's data cannot be read");
        }
        const int lives = round_.steps(7);
        for (int life = 1; life <= lives; ++life) {
            if (isLeague() && round_.isOnline) {
                changeLeague();
            }
            if (kind_ == "gifts" && round_.isOnline) {
                // The backend's next day, with the statue's next gift due.
                driver_.advanceClock(TimeUtilsMS::kDay);
            }
            if (isCampaign() && round_.isOnline) {
                changeCampaign();
            }
            if (kind_ == "events" && round_.isOnline) {
                changeSchedules();
            }
            account(life % 4 == 3 ? killProgram() : killVictim(life));
        }
        if (round_.isOnline) {
            syncAndCompare();
        }
        driver_.finish();
    }

private:
    /// An action that was queued and has not been given up.
    struct Entry {
        std::string text;
        PendingActionPtr action;
        bool mustSurvive = false;
    };

    bool isLeague() const { return kind_ == "league"; }
    bool isCampaign() const { return kind_ == "campaign"; }

    /// How the backend may change one of its events between two lives.
    struct EventChange {
        std::string type;
        const char* kind; ///< As the tally names it.
        int endedUpTo;    ///< Hours ago.
        int lastsUpTo;    ///< Hours.
        /// Another change of a running event, when it has one.
        std::function<void(ServerStore&, const BackendEventData&)> alter;
    };

    /// Ends the event, or starts another of any length from now or the past, or alters a running one.
    void changeEvent(ServerStore& store, const EventChange& change) {
        const int64_t now = TimeUtilsMS::Now();
        const auto running = scheduledEvent(store, change.type);
        switch (random_.range(0, change.alter ? 5 : 4)) {
            case 0:
                endScheduledEvent(store, change.type, now - random_.range(0, change.endedUpTo) * TimeUtilsMS::kHour);
                round_.count(fmt::format("{} ended", change.kind));
                break;
            case 1:
                scheduleEvent(store, change.type, now - random_.range(0, 48) * TimeUtilsMS::kHour,
                              random_.range(1, change.lastsUpTo) * TimeUtilsMS::kHour);
                round_.count(fmt::format("{} started", change.kind));
                break;
            case 2:
                if (running && change.alter) {
                    change.alter(store, *running);
                }
                break;
            default: break;
        }
    }

    void changeCampaign() {
        driver_.server().withStore([&](ServerStore& store) {
            changeEvent(
                store,
                {.type = BackendEventsTypes::BonusCollection, .kind = "campaigns", .endedUpTo = 24, .lastsUpTo = 120});
        });
    }

    /// The league also sends rows that make little sense.
    void changeLeague() {
        driver_.server().withStore([&](ServerStore& store) {
            changeEvent(store, {.type = BackendEventsTypes::MagicBallsEvent,
                                .kind = "leagues",
                                .endedUpTo = 48,
                                .lastsUpTo = 200,
                                .alter = [this](ServerStore& store, const BackendEventData& running) {
                                    setLeagueRivals(store, running.id, oddRivals());
                                    round_.count("leagues with odd rows");
                                }});
        });
    }

    /// Any of the events also restarts now and then with mutated parameters and an odd window, the league sends odd
    /// rows, and the backend's clock jumps ahead.
    void changeSchedules() {
        driver_.server().withStore([&](ServerStore& store) {
            for (const char* type : {BackendEventsTypes::MagicBallsEvent, BackendEventsTypes::BonusCollection,
                                     BackendEventsTypes::BirdTreeEvent}) {
                const auto restartMutated = [this, type](ServerStore& store, const BackendEventData& running) {
                    scheduleEvent(store, type, TimeUtilsMS::Now() + random_.range(-400, 400) * TimeUtilsMS::kHour,
                                  random_.range(-2, 200) * TimeUtilsMS::kHour,
                                  Mutator::mutateTree(running.data, random_));
                    round_.count("events restarted with mutated schedules");
                };
                changeEvent(
                    store,
                    {.type = type, .kind = "events", .endedUpTo = 24, .lastsUpTo = 120, .alter = restartMutated});
            }
            if (const auto league = scheduledEvent(store, BackendEventsTypes::MagicBallsEvent);
                league && random_.chance(0.3f)) {
                setLeagueRivals(store, league->id, oddRivals());
                round_.count("leagues with odd rows");
            }
        });
        if (random_.chance(0.3f)) {
            driver_.advanceClock(random_.range(1, 72) * TimeUtilsMS::kHour);
            round_.count("clock jumps between kills");
        }
    }

    /// A prize of a campaign is paid again only once the campaign has been sent back to its start, so never twice
    /// for one pass of its levels, whatever the kills did.
    void requireEachCampaignPrizeOnce() {
        std::set<std::pair<int, int>> paid;
        int prizes = 0;
        for (const Entry& entry : ledger_) {
            const PendingAction* action = entry.action.get();
            if (const auto* gift = dynamic_cast<const BonusCollectionOpenGift*>(action)) {
                require(paid.insert({gift->eventId, gift->giftId}).second,
                        "the campaign {} paid its prize {} twice in one pass", gift->eventId, gift->giftId);
                ++prizes;
            } else if (const auto* refill = dynamic_cast<const BonusCollectionLivesRefill*>(action)) {
                std::erase_if(paid, [&](const auto& prize) { return prize.first == refill->eventId; });
            } else if (const auto* start = dynamic_cast<const BonusCollectionStart*>(action)) {
                std::erase_if(paid, [&](const auto& prize) { return prize.first == start->eventId; });
            }
        }
        if (isCampaign()) {
            round_.tally["campaign prizes paid"] = prizes;
        }
    }

    /// Each gift of a grow-up event, and each event's chest, is paid once from its start on, whatever the kills did.
    void requireEachEventGiftOnce() {
        std::set<int> growUpPaid;
        std::optional<std::string> chestPaid;
        int gifts = 0;
        int chests = 0;
        for (const Entry& entry : ledger_) {
            const PendingAction* action = entry.action.get();
            if (dynamic_cast<const GrowUpEventStartAction*>(action)) {
                growUpPaid.clear();
            } else if (const auto* gift = dynamic_cast<const GrowUpEventGiftAction*>(action)) {
                require(growUpPaid.insert(gift->giftLevel).second, "the grow-up gift of {} wins was paid twice",
                        gift->giftLevel);
                ++gifts;
            } else if (dynamic_cast<const TreasureChestEventStartAction*>(action)) {
                chestPaid.reset();
            } else if (dynamic_cast<const TreasureChestEventGiftAction*>(action)) {
                require(!chestPaid, "a treasure chest was paid twice: {} and {}", chestPaid.value_or(""), entry.text);
                chestPaid = entry.text;
                ++chests;
            }
        }
        if (kind_ == "events") {
            round_.tally["grow-up gifts paid"] = gifts;
            round_.tally["treasure chests paid"] = chests;
        }
    }

    /// Rows with no or repeated ids, the player's own among them, counts below 0 and pictures beyond the list.
    std::vector<MagicBallsPlayer> oddRivals() {
        constexpr const char* kNames[] = {"", "Pim", "[ff0000]Red[-]", "A very long name that no row has room for"};
        std::vector<MagicBallsPlayer> rivals(random_.range(0, 20));
        for (MagicBallsPlayer& rival : rivals) {
            const int pick = random_.range(0, 6);
            rival.playerId = pick == 0 ? "" : pick == 1 ? kPlayerId : fmt::format("r{}", random_.range(0, 8));
            rival.ballsCount = random_.chance(0.2f) ? random_.range(-5, 0) : random_.range(0, 100000);
            rival.lastLevel = random_.range(-3, 5000);
            rival.avatar = random_.range(-3, 40);
            rival.playerName = random_.pick(kNames);
        }
        return rivals;
    }

    /// Each league's end pays its prize once, whatever the kills did to it.
    void requireOnePrizePerLeague() {
        std::map<int, int> prizes;
        for (const Entry& entry : ledger_) {
            if (const auto* finish = dynamic_cast<const MagicBallsFinishEvent*>(entry.action.get())) {
                ++prizes[finish->eventId];
            }
        }
        for (const auto& [league, count] : prizes) {
            require(count == 1, "the league {} paid its prize {} times", league, count);
        }
        if (isLeague()) {
            round_.tally["league prizes paid"] = std::ssize(prizes);
        }
    }

    void writeServerSettings() {
        createPrivateFolder(folder_ / "zovav");
        writeFileAtomically(folder_ / "zovav/settings.conf",
                            fmt::format("debug.host = 127.0.0.1\ndebug.apiPort = {0}\ndebug.pushPort = {0}\n"
                                        "debug.levelAnalyticsPort = {0}\n",
                                        driver_.server().port()));
    }

    /// False when the time ran out. The process must not end by itself meanwhile.
    bool await(ChildProcess& game, Clock::duration limit, const std::function<bool()>& done) {
        for (const Clock::time_point end = Clock::now() + limit; Clock::now() < end;) {
            if (game.hasEnded()) {
                throw ScriptFailure("the game ended by itself:\n" + Victim::withoutNotes(game.output()));
            }
            if (done()) {
                return true;
            }
            std::this_thread::sleep_for(200us);
        }
        return false;
    }

    void letPlay(ChildProcess& game, int mostMilliseconds) {
        await(game, std::chrono::milliseconds(random_.range(0, mostMilliseconds)), [this] {
            if (round_.isOnline && driver_.server().stalledCount() > 0) {
                driver_.server().resume();
            }
            return false;
        });
    }

    /// Holds the next such request, before or after the server has acted on it. The kill comes then, or just after
    /// the answer, while the game settles its batch.
    void awaitSync(ChildProcess& game, const std::string& path, Clock::duration limit) {
        const auto arrived = std::make_shared<std::atomic<bool>>();
        const int point = random_.range(0, 3);
        driver_.server().setSaboteur([=](const std::string& asked) -> std::optional<DevServer::Fault> {
            if (asked != path || arrived->exchange(true) || point == 2) {
                return std::nullopt;
            }
            return DevServer::Fault{.kind = DevServer::Fault::Kind::Stall, .afterHandling = point == 1};
        });
        driver_.server().resume();
        if (await(game, limit, [&] { return arrived->load(); })) {
            round_.count(std::array{"kills before the server acts", "kills after the server acts",
                                    "kills just after its answer"}[point]);
            await(game, std::chrono::milliseconds(random_.range(0, 500)), [] { return false; });
        }
    }

    /// The save's folder takes no writes, or another program locks the save, while the game plays on; the kill comes
    /// two seconds after it takes writes again, by when all that was done meanwhile must be on disk.
    void obstructThenFree(ChildProcess& game) {
        const auto kind = random_.pick(std::array{DiskObstruction::Kind::ReadOnly, DiskObstruction::Kind::Locked});
        {
            const DiskObstruction obstruction(kind, save_);
            letPlay(game, 6000);
        }
        await(game, kSafeAge, [] { return false; });
        round_.count(kind == DiskObstruction::Kind::Locked ? "kills 2 s after a locked save was let go"
                                                           : "kills 2 s after a read-only folder took writes again");
    }

    void awaitSave(ChildProcess& game, Clock::duration limit) {
        await(game, limit, [this] { return fs::exists(save_ / "preferences.db-journal"); });
    }

    std::vector<Victim::Note> killVictim(int life) {
        std::vector<std::string> command{
            "zovav-soak", "--round",           fmt::format("{}:{}", kind_, random_.next() >> 16), "--victim", save_,
            "--life",     std::to_string(life)};
        if (round_.verbose) {
            command.emplace_back("--verbose");
        }
        if (round_.isOnline) {
            command.insert(command.end(), {"--victim-config", folder_ / "zovav"});
            driver_.server().setSaboteur(failAtRandom(random_.next(), 0.15f));
        }
        ChildProcess game(command, folder_ / "output", {"TMPDIR=" + folder_.string()});
        const auto isPlaying = [&] {
            letPlay(game, 50);
            const std::vector<Victim::Note> notes = Victim::readNotes(game.output());
            return !notes.empty() && !isKnown(notes.back().action);
        };
        require(await(game, kLaunchPatience, isPlaying), "the game does not start:\n{}",
                Victim::withoutNotes(game.output()));
        letPlay(game, 5000);
        if (kind_ == "kill" && random_.chance(0.3f)) {
            obstructThenFree(game);
        } else if (round_.isOnline && random_.chance(0.7f)) {
            awaitSync(game, "/play/update_me/", 5s);
        } else if (random_.chance(0.5f)) {
            awaitSave(game, 2s);
        }
        kill(game);
        return Victim::readNotes(game.output());
    }

    /// The game as it is shipped takes no scripted input, but it replays the queue, logs in with it, and saves.
    std::vector<Victim::Note> killProgram() {
        std::vector<std::string> command{"zovav", "--size", "640x360", "--data-dir", save_};
        if (round_.isOnline) {
            command.emplace_back("--debug");
        }
        ChildProcess game(command, folder_ / "output",
                          {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy",
                           "XDG_CONFIG_HOME=" + (round_.isOnline ? folder_ : folder_ / "none").string()});
        if (round_.isOnline) {
            awaitSync(game, "/auth/", kLaunchPatience);
        } else {
            awaitSave(game, 15s);
        }
        kill(game);
        round_.count("kills of the shipped program");
        return {};
    }

    void kill(ChildProcess& game) {
        killTime_ = Clock::now();
        game.kill();
        round_.count("kills");
        if (fs::exists(save_ / "preferences.db-journal")) {
            round_.count("kills in the middle of a write");
        }
        if (round_.isOnline) {
            driver_.server().setSaboteur(nullptr);
            driver_.server().resume();
        }
    }

    bool isKnown(const std::string& text) const { return known_.contains(text); }

    void enter(const std::string& text, bool mustSurvive) {
        if (known_.insert(text).second) {
            ledger_.push_back({text, kinds_.readPendingAction(JSONObject(text)), mustSurvive});
        }
    }

    /// Opens a copy, so that the next process finds the save as the kill left it. Any logged error is a failure.
    void openCopy() {
        driver_.quit();
        fs::remove_all(environment().dataDir);
        fs::copy(save_, environment().dataDir);
        driver_.waitUntilLoaded();
    }

    bool isOnServer(const Entry& entry) {
        bool applied = false;
        if (round_.isOnline) {
            driver_.server().withStore(
                [&](ServerStore& store) { applied = Accounts::hasApplied(store, kPlayerId, entry.text); });
        }
        return applied;
    }

    /// The record that results when each action of the ledger is applied exactly once. The backend makes each day's
    /// gift of the statue due once, which is what its first claim finds.
    Player expectedPlayer() const {
        Player player = round_.isOnline ? Accounts::createPlayer(kPlayerId, 0) : Player();
        std::set<int> days;
        for (const Entry& entry : ledger_) {
            if (const auto* claim = dynamic_cast<const DecorDailyBonusRewardAction*>(entry.action.get());
                claim && days.insert(claim->supposedDayId).second) {
                player.decorDailyBonus = {
                    .isTime = true, .bonusId = claim->bonusId, .supposedDayId = claim->supposedDayId};
            }
            entry.action->updatePlayer(player);
        }
        return player;
    }

    void countGifts() {
        std::set<int> days;
        int prizes = 0;
        for (const Entry& entry : ledger_) {
            if (const auto* claim = dynamic_cast<const DecorDailyBonusRewardAction*>(entry.action.get())) {
                days.insert(claim->supposedDayId);
            }
            prizes += dynamic_cast<const MultipleRewardedVideoAction*>(entry.action.get()) ? 1 : 0;
        }
        round_.tally["statue gifts paid"] = std::ssize(days);
        round_.tally["billboard videos paid"] = prizes;
    }

    void countStory() {
        Tally story;
        for (const Entry& entry : ledger_) {
            const PendingAction* action = entry.action.get();
            if (const auto* approval = dynamic_cast<const ApproveTaskAction*>(action)) {
                ++story[approval->serverId == TaskManager::ServerID_Done ? "tasks approved" : "task states recorded"];
            } else if (const auto* decor = dynamic_cast<const BuyNewDecorAction*>(action)) {
                ++story[decor->isVideo ? "decor bought without coins" : "decor bought for coins"];
            } else if (dynamic_cast<const FinishDayAction*>(action)) {
                ++story["days ended"];
            }
        }
        for (const auto& [what, count] : story) {
            round_.tally[what] = count;
        }
    }

    /// The shipped program notes nothing, yet its launch claims what is due, such as the statue's gift, and sends it
    /// or leaves it queued for the next start to send at its log-in, before any note. What the server took is what
    /// happened.
    void enterUnnoted() {
        if (!round_.isOnline) {
            return;
        }
        std::vector<std::string> applied;
        driver_.server().withStore([&](ServerStore& store) { applied = Accounts::appliedActions(store, kPlayerId); });
        for (const std::string& text : applied) {
            enter(text, true);
        }
    }

    void account(const std::vector<Victim::Note>& notes) {
        for (const Victim::Note& note : notes) {
            enter(note.action, note.time + kSafeAge < killTime_);
        }
        openCopy();
        enterUnnoted();
        std::set<std::string> queue;
        for (const PendingActionPtr& action : ApiPendingActions::Instance().getPendingActions()) {
            const std::string text = action->toJSON().ToString();
            require(queue.insert(text).second, "an action is queued twice: {}", text);
        }
        std::erase_if(ledger_, [&](Entry& entry) {
            if (queue.contains(entry.text) || isOnServer(entry)) {
                entry.mustSurvive = true;
                return false;
            }
            // A batch in flight gives up the actions that are not repeated.
            const bool mayBeGivenUp = round_.isOnline && !entry.action->shouldBeRepeated();
            require(!entry.mustSurvive || mayBeGivenUp, "an action was lost: {}", entry.text);
            round_.count(entry.mustSurvive ? "actions given up with a batch" : "actions lost younger than 2 s");
            return true;
        });
        round_.tally["actions that outlived their kills"] = std::ssize(ledger_);
        requireOnePrizePerLeague();
        if (kind_ == "gifts") {
            countGifts();
        }
        if (kind_ == "story") {
            countStory();
        }
        requireEachCampaignPrizeOnce();
        requireEachEventGiftOnce();

        const Player& player = Api::Instance().currentPlayer();
        if (round_.isOnline) {
            // The server may be ahead of the save, but never the other way round.
            require(player.crystals <= expectedPlayer().crystals, "crystals were paid twice");
        } else {
            requireExpected(player, "save");
        }
    }

    void requireExpected(const Player& player, std::string_view where) const {
        const Player expected = expectedPlayer();
        require(player.level == expected.level, "the {} has {}", where, levelDifference(player, expected));
        require(player.coins == expected.coins && player.crystals == expected.crystals,
                "the {} has {} coins and {} crystals in place of {} and {}", where, player.coins, player.crystals,
                expected.coins, expected.crystals);
        // The stars spent are the tasks' entries, so these say that each was spent once. Their end times move to the
        // device's clock on the way.
        require(progressOf(player) == progressOf(expected), "the {} has the task entries {} in place of {}", where,
                progressOf(player), progressOf(expected));
        require(player.newPaidDecor == expected.newPaidDecor && player.finishedDay == expected.finishedDay,
                "the {} has {} decorations and day {} in place of {} and day {}", where, player.newPaidDecor.size(),
                player.finishedDay, expected.newPaidDecor.size(), expected.finishedDay);
        // Each pet's look is owned once and worn as last applied.
        require(player.metaGame.toJSON().ToString() == expected.metaGame.toJSON().ToString(),
                "the {} dresses the pets as {} in place of {}", where, player.metaGame.toJSON().ToString(),
                expected.metaGame.toJSON().ToString());
    }

    /// The first level whose score differs, numbered as the player sees it.
    static std::string levelDifference(const Player& player, const Player& expected) {
        const size_t count = std::max(player.level.size(), expected.level.size());
        for (size_t index = 0; index < count; ++index) {
            const int found = index < player.level.size() ? player.level[index] : 0;
            const int wanted = index < expected.level.size() ? expected.level[index] : 0;
            if (found != wanted) {
                return fmt::format("the score {} for level {} in place of {} ({} levels in place of {})", found,
                                   index + 1, wanted, player.level.size(), expected.level.size());
            }
        }
        return fmt::format("{} levels in place of {}", player.level.size(), expected.level.size());
    }

    static std::string progressOf(const Player& player) {
        std::string text;
        for (const CompletedTask& entry : player.completedTasks) {
            text += fmt::format("[{} {} {}]", entry.taskId, entry.serverId, entry.coinsPrize);
        }
        return text;
    }

    void syncAndCompare() {
        driver_.run("quit\nserver");
        openCopy();
        // The hub's launch claims what the server has made due since the last kill, such as the statue's gift of a
        // new day, and the game counts it at once: it is the game's own action, and must reach the server too.
        ApiPendingActions& queue = ApiPendingActions::Instance();
        queue.flush();
        // Until the answer is in: the game's record holds a batch in flight that the server may not have yet.
        driver_.waitUntil("the game's own actions to reach the server",
                          [&] { return queue.getPendingActions().empty() && !queue.hasBatchInFlight(); });
        // Some went with a request in the frame that queued them.
        enterUnnoted();
        for (const Entry& entry : ledger_) {
            require(isOnServer(entry), "an action never reached the server: {}", entry.text);
        }
        requireExpected(driver_.server().player(kPlayerId), "server");
        requireExpected(Api::Instance().currentPlayer(), "game");
    }

    std::string_view kind_;
    Round& round_;
    Random& random_;
    Driver driver_;
    const fs::path folder_;
    const fs::path save_;
    const PendingActionRegistry kinds_ = allPendingActionKinds();
    std::vector<Entry> ledger_;
    std::set<std::string> known_;
    Clock::time_point killTime_;
};

} // namespace

void runKillRound(Round& round) {
    KillRound(round, "kill").run();
}

void runTasksRound(Round& round) {
    KillRound(round, "tasks").run();
}

void runDecorRound(Round& round) {
    KillRound(round, "decor").run();
}

void runStoryRound(Round& round) {
    KillRound(round, "story").run();
}

void runPetsRound(Round& round) {
    KillRound(round, "pets").run();
}

void runLeagueRound(Round& round) {
    KillRound(round, "league").run();
}

void runGiftsRound(Round& round) {
    KillRound(round, "gifts").run();
}

void runCampaignRound(Round& round) {
    KillRound(round, "campaign").run();
}

void runEventsRound(Round& round) {
    KillRound(round, "events").run();
}

} // namespace zovav
