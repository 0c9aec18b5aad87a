/*
 * Checks the league of magic balls at two levels: its ranking and prize tables on their own, and
 * whole starts of the game against a sandbox server. The fixture changes the server's store or
 * clock, then starts the league again, because the manager learns of such a change from the answer
 * to its next request. Results are read in three places that have to agree: the manager, the
 * player's record and the key-value storage, whose keys depend on the current player. Tests that
 * end a league move the clock past the end before the next start, and only then expect a prize.
 */
#include "events/league/MagicBallsEventManager.h"

#include "backend/BackendFixture.h"
#include "events/backend/BackendEventsManager.h"
#include "events/league/ApiMagicBallsEvent.h"
#include "events/league/MagicBallsActions.h"
#include "events/league/MagicBallsFeature.h"
#include "events/league/MagicBallsGiftManager.h"
#include "framework/storage/KeyValue.h"
#include "framework/util/TimeUtilsMS.h"
#include "level/features/MainLevelInfoExtra.h"
#include "sandbox/server/EventSchedule.h"
#include "sandbox/server/LeaguePaths.h"

namespace zovav {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Sets only the two fields that ranking needs; the others keep their defaults.
MagicBallsPlayer row(std::string id, int balls) {
    return {.playerId = std::move(id), .ballsCount = balls};
}

std::vector<std::string> idsOf(const MagicBallsLeagueTable& table) {
    std::vector<std::string> ids;
    for (const MagicBallsPlayer& player : table.sortedPlayers) {
        ids.push_back(player.playerId);
    }
    return ids;
}

class LeagueTableTest : public AppTest {};

// The player's own row is the second argument. With 30 balls it ties with b and still comes first,
// while rivals are ordered by their balls alone.
TEST_F(LeagueTableTest, MostBallsFirstAndThePlayerAheadOnATie) {
    MagicBallsLeagueTable table({row("a", 12), row("b", 30), row("c", 7)}, row("me", 30));
    EXPECT_THAT(idsOf(table), ElementsAre("me", "b", "a", "c"));
    EXPECT_EQ(table.getPlaceById("me"), 1);

    // The arguments are the last level and the new count of balls. With 5 balls the player falls
    // below c with 7, from place 1 to place 4.
    table.updateTable(40, 5);
    EXPECT_THAT(idsOf(table), ElementsAre("b", "a", "c", "me"));
    EXPECT_EQ(table.getPlayerByPlace(4)->lastLevel, 40);
    // Places count from 1, yet place 0 gives the first row instead of nullptr.
    EXPECT_EQ(table.getPlayerByPlace(0)->playerId, "b");

    // Place 0 here means that the id was not found. This miss and a place past the four rows each
    // log an error, which takeErrors counts.
    EXPECT_EQ(table.getPlaceById("nobody"), 0);
    EXPECT_EQ(table.getPlayerByPlace(5), nullptr);
    EXPECT_EQ(takeErrors("There is no player with Id: nobody"), 1);
    EXPECT_EQ(takeErrors("higher than top size"), 1);
}

TEST_F(LeagueTableTest, PrizesByPlace) {
    struct Case {
        int place;
        int prizeClass;
        int badge;
        int coins;
        int64_t livesHours;
    };
    // The first three places have a prize class and a badge each. Places 4 to 10 share class 4,
    // and from 11 on it is class 11, so 4, 10 and 11 test the edges. Badges count from 0 and stay
    // at 3 from the fourth place on.
    for (const Case& c : {Case{1, 1, 0, 1800, 10}, Case{2, 2, 1, 900, 5}, Case{3, 3, 2, 400, 3}, Case{4, 4, 3, 0, 3},
                          Case{10, 4, 3, 0, 3}, Case{11, 11, 3, 0, 1}, Case{40, 11, 3, 0, 1}}) {
        SCOPED_TRACE(c.place);
        EXPECT_EQ(MagicBallsEventManager::convertPositionToPlace(c.place), c.prizeClass);
        EXPECT_EQ(MagicBallsEventManager::convertPlayerPlaceToPrizeType(c.place), c.badge);
        const BonusGift gift = MagicBallsGiftManager::Instance().getGiftByPlace(c.prizeClass);
        EXPECT_EQ(gift.coins, c.coins);
        // The gift holds milliseconds and the table hours: 10 hours for first place are
        // 36,000,000.
        EXPECT_EQ(gift.unlimitedLivesTime, c.livesHours * TimeUtilsMS::kHour);
    }
    EXPECT_EQ(MagicBallsGiftManager::Instance().getGiftByPlace(1).boosters.at(Booster::Start_Moves5), 2);
    // Place 0 is no prize class: it is logged as an error, but a gift with one booster still comes
    // back.
    EXPECT_EQ(MagicBallsGiftManager::Instance().getGiftByPlace(0).boosters.at(Booster::Start_Super), 1);
    EXPECT_EQ(takeErrors("Unknown magic balls event place 0"), 1);
}

class LeagueTest : public BackendFixture {
protected:
    LeagueTest() {
        addLeagueActionKinds(kinds);
        // The league's rows can be replaced with any array, as a damaged reply would carry.
        for (ServerPath& path : paths.paths) {
            if (path.pattern == ApiMagicBallsEvent::kLeagueUrl) {
                // The capture copies the present handler before the assignment replaces it, so the
                // wrapper calls the server's own answer and not itself.
                path.handler = [answer = path.handler](ServerCall& call) {
                    answer(call);
                    // Without an entry in the store the reply passes unchanged, so only a test
                    // that puts rows there sees the replacement.
                    if (const auto rows = call.store.get(kRepliedRows, "rows")) {
                        call.reply.set("playersInEvent", JSONArray(*rows));
                    }
                };
            }
        }
    }

    static constexpr const char* kRepliedRows = "test-league-rows";

    void restart() override {
        BackendFixture::restart();
        BackendEventsManager::followBackend();
    }

    static MagicBallsEventManager& league() { return MagicBallsEventManager::Instance(); }

    /// A start of the game with the league's manager, up to the first answer about the league.
    void startLeague() {
        startOnline();
        league().init();
        // A failed ASSERT leaves only this helper; the calling test goes on with its next line.
        ASSERT_TRUE(runUntil([] { return league().isLeagueLoaded(); }));
        runSeconds(1);
    }

    // The length of the level list is the number of passed levels, and 100 is just the value put
    // in each entry. The change is made on the server, so the game sees it after the next start.
    void givePassedLevels(int count) {
        server().withStore([count](ServerStore& store) {
            for (const std::string& id : store.playerIds()) {
                Player record = store.player(id).value();
                record.level.assign(static_cast<size_t>(count), 100);
                store.putPlayer(record);
            }
        });
    }

    // The id leaves the callback through a captured local, which works because withStore runs the
    // callback before it returns. An event must be scheduled, since the result is dereferenced;
    // one that has ended is still found.
    int leagueId() {
        int id = 0;
        server().withStore(
            [&](ServerStore& store) { id = scheduledEvent(store, BackendEventsTypes::MagicBallsEvent)->id; });
        return id;
    }

    /// A player past twenty levels, enrolled in the running league.
    void joinLeague() {
        // Two starts are needed: the first gives the store a player whose levels can be set, the
        // second reads the 30 levels and enrols the player.
        startOnline();
        givePassedLevels(30);
        startLeague();
    }

    /// Enrolled, with rivals of 30, 12 and 7 balls; gives the league's id.
    int joinLeagueBehindThreeRivals() {
        joinLeague();
        const int id = leagueId();
        // Rivals are set for one league's id, so the player joins first. The start after it
        // fetches the three rows in place of the earlier ones.
        server().withStore([id](ServerStore& store) {
            setLeagueRivals(store, id, {row("r30", 30), row("r12", 12), row("r7", 7)});
        });
        startLeague();
        return id;
    }

    int ballsOf(const std::string& rivalId) {
        for (const MagicBallsPlayer& rival : league().leagueTable()->sortedPlayers) {
            if (rival.playerId == rivalId) {
                return rival.ballsCount;
            }
        }
        return -1;
    }
};

TEST_F(LeagueTest, OnlyAPlayerPastTwentyLevelsIsEnrolledAndRivalsCollectOverTime) {
    startOnline();
    givePassedLevels(20);
    startLeague();
    // An event id of 0 in the record stands for not enrolled. Twenty passed levels are not enough;
    // the twenty-first makes the difference below.
    EXPECT_EQ(player().magicBallsEvent.eventId, 0);
    EXPECT_FALSE(league().isEventActive());
    MainLevelInfoExtra level(nullptr, LevelAssistanceType::None);
    EXPECT_EQ(MagicBallsFeature::createIfActive(level), nullptr);

    givePassedLevels(21);
    startLeague();
    ASSERT_TRUE(runUntil([] { return league().leagueTable().has_value(); }));
    EXPECT_EQ(player().magicBallsEvent.eventId, leagueId());
    EXPECT_TRUE(league().isEventActive());
    // Fifteen places are 14 rivals and the player. The container holds only the rivals' rows,
    // hence 14 further down.
    ASSERT_EQ(league().leagueTable()->lastPosition(), 15);
    EXPECT_NE(MagicBallsFeature::createIfActive(level), nullptr) << "its main levels take part";
    // A copy, not a reference, because the next fetch replaces the container's rows.
    const MagicBallsPlayer rival = league().container().magicBallsPlayers.front();

    // A day later the same rivals have collected more.
    advanceClock(TimeUtilsMS::kDay);
    startLeague();
    ASSERT_EQ(league().container().magicBallsPlayers.size(), 14U) << "a fetch replaces the rows";
    const MagicBallsPlayer later = league().container().magicBallsPlayers.front();
    EXPECT_EQ(later.playerId, rival.playerId);
    EXPECT_EQ(later.playerName, rival.playerName);
    int total = 0;
    for (const MagicBallsPlayer& each : league().container().magicBallsPlayers) {
        total += each.ballsCount;
    }
    EXPECT_GT(total, 0);
    // A single rival may stand still for a day, so its count is only required not to fall.
    EXPECT_GE(later.ballsCount, rival.ballsCount);
}

TEST_F(LeagueTest, TheEndPlacesThePlayerAheadOnATieAndPaysOnce) {
    const int id = joinLeagueBehindThreeRivals();
    // Thirty balls equal the best rival's count, so first place here depends on the tie rule.
    league().addBalls(30);
    EXPECT_EQ(player().magicBallsEvent.balls, 30);
    EXPECT_EQ(league().getCurrentPlace(), 1);
    // The server must know the 30 balls before the league ends, because its answer after the end
    // places the player.
    ASSERT_TRUE(sync());

    advanceClock(TimeUtilsMS::kMinute);
    server().withStore(
        [](ServerStore& store) { endScheduledEvent(store, BackendEventsTypes::MagicBallsEvent, TimeUtilsMS::Now()); });
    // Moves the clock beyond the end that was just set to the current time.
    advanceClock(TimeUtilsMS::kMinute);
    startLeague();
    ASSERT_TRUE(league().isPrizeDue());
    EXPECT_EQ(league().getCorrectBallsCount(), 30);
    EXPECT_EQ(league().getCurrentPlace(), 1) << "the answer after the end still places the player";
    const int coins = player().coins;
    league().endEvent();
    EXPECT_EQ(player().coins, coins + 1800);
    // The sum stays the same after the server has handled the payment: the prize is neither taken
    // back nor added twice.
    ASSERT_TRUE(sync());
    EXPECT_EQ(player().coins, coins + 1800);
    // The default of -1 tells a stored 0 from a missing key, so this proves that the count was
    // reset and not deleted.
    EXPECT_EQ(KeyValue::readInt(league().playerKey(MagicBallsEventManager::SAVED_BALLS_COUNT_STORAGE), -1), 0);

    startLeague();
    EXPECT_FALSE(league().isPrizeDue());
    EXPECT_EQ(player().coins, coins + 1800);

    // The next league pays again: its id is another.
    server().withStore([](ServerStore& store) {
        scheduleEvent(store, BackendEventsTypes::MagicBallsEvent, TimeUtilsMS::Now(), TimeUtilsMS::kHour);
    });
    startLeague();
    EXPECT_EQ(player().magicBallsEvent.eventId, id + 1);
    EXPECT_FALSE(league().isRewardCollected());
}

TEST_F(LeagueTest, ARowThatIsNotAnObjectFailsTheReplyAndTheStoredRowsPlaceThePlayer) {
    joinLeagueBehindThreeRivals();
    league().addBalls(5);
    // Five balls are fewer than 7, so the player is last of four.
    ASSERT_EQ(league().getCurrentPlace(), 4);
    ASSERT_TRUE(sync());
    server().withStore(
        [](ServerStore& store) { endScheduledEvent(store, BackendEventsTypes::MagicBallsEvent, TimeUtilsMS::Now()); });
    advanceClock(TimeUtilsMS::kMinute);

    // One element that is no object spoils the whole reply. The third text begins with a good row
    // of 99 balls, and even that row is not taken: the three stored rows remain.
    for (const char* rows : {"[1,2,3]", R"(["a",null])", R"([{"playersId":"r1","ballsCount":99},7])"}) {
        SCOPED_TRACE(rows);
        server().withStore([rows](ServerStore& store) { store.put(kRepliedRows, "rows", rows); });
        startLeague();
        ASSERT_TRUE(league().isPrizeDue());
        EXPECT_EQ(league().container().magicBallsPlayers.size(), 3U);
        // If the bad reply emptied the rows, the player would be the only one in the table and
        // would win first prize.
        EXPECT_EQ(league().getCurrentPlace(), 4) << "not alone in first place";
    }
    const int coins = player().coins;
    league().endEvent();
    EXPECT_EQ(player().coins, coins) << "the fourth place's prize has no coins";
}

TEST_F(LeagueTest, ACollectedFlagCountsOnlyForTheLeagueItWasPaidFor) {
    joinLeague();
    league().addBalls(4);
    server().withStore(
        [](ServerStore& store) { endScheduledEvent(store, BackendEventsTypes::MagicBallsEvent, TimeUtilsMS::Now()); });
    advanceClock(TimeUtilsMS::kMinute);

    // As a flag of an older version leaves it: no league named.
    KeyValue::writeBool(league().playerKey(MagicBallsEventManager::IS_EVENT_REWARDS_COLLECTED_STORAGE), true);
    // The manager reads the flag again at a start. Without a league's id beside it the flag does
    // not count, so the prize stays due.
    startLeague();
    EXPECT_FALSE(league().isRewardCollected());
    EXPECT_TRUE(league().isPrizeDue());

    // Now the flag names the league that ended, and the same flag closes the prize.
    KeyValue::writeInt(league().playerKey(MagicBallsEventManager::REWARD_COLLECTED_EVENT_STORAGE), leagueId());
    startLeague();
    EXPECT_TRUE(league().isRewardCollected());
    EXPECT_FALSE(league().isPrizeDue());
}

TEST_F(LeagueTest, APrizeDueBelongsToThePlayerWhoWonTheBallsNotToTheDevice) {
    joinLeague();
    league().addBalls(30);
    server().withStore(
        [](ServerStore& store) { endScheduledEvent(store, BackendEventsTypes::MagicBallsEvent, TimeUtilsMS::Now()); });
    advanceClock(TimeUtilsMS::kMinute);
    startLeague();
    ASSERT_TRUE(league().isPrizeDue());
    const Player first = player();
    // Another account on this machine, in the same league without a ball.
    Player second = first;
    // The copy keeps the same league but has another id and no balls, so whatever it sees of a
    // prize could only come from the first player's values.
    second.playerId = "second";
    second.magicBallsEvent.balls = 0;
    // The order matters: the current player is changed first, then the manager is dropped, so the
    // next call of league() builds one that works with the new player's keys.
    const auto become = [](const Player& record) {
        Api::Instance().setCurrentPlayer(record);
        MagicBallsEventManager::relogin();
    };

    become(second);
    EXPECT_FALSE(league().isShouldToGetAReward());
    EXPECT_EQ(league().savedBallsCount(), 0);
    EXPECT_FALSE(league().isPrizeDue());
    // Marks the prize as collected for the second player; the first player's prize must stay due
    // all the same.
    league().setCollectedValue(true);
    become(first);
    EXPECT_TRUE(league().isPrizeDue());
    EXPECT_EQ(league().getCorrectBallsCount(), 30);

    // Values that an older version kept for the device go to the player whom the record shows with balls.
    for (const char* key : {MagicBallsEventManager::IS_SHOULD_TO_GET_A_REWARD_STORAGE,
                            MagicBallsEventManager::SAVED_BALLS_COUNT_STORAGE}) {
        // The first player is current here, so its own keys are removed, and the values written
        // next under the bare names are the only ones left.
        KeyValue::deleteKey(league().playerKey(key));
    }
    KeyValue::writeBool(MagicBallsEventManager::IS_SHOULD_TO_GET_A_REWARD_STORAGE, true);
    KeyValue::writeInt(MagicBallsEventManager::SAVED_BALLS_COUNT_STORAGE, 30);
    // The third player has no balls either. It must not take the device's values and must leave
    // them for the first.
    second.playerId = "third";
    become(second);
    EXPECT_FALSE(league().isShouldToGetAReward());
    become(first);
    EXPECT_TRUE(league().isPrizeDue());
    EXPECT_EQ(league().getCorrectBallsCount(), 30);
    EXPECT_EQ(KeyValue::readInt(MagicBallsEventManager::SAVED_BALLS_COUNT_STORAGE, -1), -1) << "taken over once";
}

TEST_F(LeagueTest, EachPlayerOnTheMachineReadsAndClearsOnlyTheRowsItFetched) {
    const std::string tag = MagicBallsEventManager::MAGIC_BALLS_STORAGE_TAG;
    joinLeagueBehindThreeRivals();
    league().addBalls(5);
    ASSERT_TRUE(sync());
    ASSERT_EQ(league().container().magicBallsPlayers.size(), 3U);
    const Player first = player();
    Player second = first;
    // This copy keeps the first player's 5 balls, so the empty rows below are due to the separate
    // key and not to a missing count.
    second.playerId = "second";
    // The league request fails, so the rows come from the store.
    const auto startWithoutTheServer = [this](const Player& record) {
        Api::Instance().setCurrentPlayer(record);
        MagicBallsEventManager::relogin();
        // The fault is set after the manager is dropped and before init, so that it meets the
        // league request which init sends.
        server().failNext(ApiMagicBallsEvent::kLeagueUrl, {.kind = Fault::Kind::HttpError});
        league().init();
        ASSERT_TRUE(runUntil([] { return league().isLeagueLoaded(); }));
    };

    startWithoutTheServer(second);
    EXPECT_TRUE(league().container().magicBallsPlayers.empty()) << "not the first player's rows";
    // As its league's end does.
    league().clearStorage();
    startWithoutTheServer(first);
    EXPECT_EQ(league().container().magicBallsPlayers.size(), 3U) << "the second player's end left them";

    // Rows that an older version kept for the device go to the player whom the record shows with balls.
    const std::string own = league().playerKey(tag);
    const std::optional<JSONObject> rows = SecuredKeyValue::readJson(own);
    ASSERT_TRUE(rows);
    // The rows were read before this delete. Moving them from the player's key to the bare tag
    // leaves the tag as their only source.
    SecuredKeyValue::deleteKey(own);
    SecuredKeyValue::writeAsyncJsonLater(tag, rows);
    second.playerId = "third";
    // Without balls the third player has no claim to the device's rows, so they must still be
    // there when the first returns.
    second.magicBallsEvent.balls = 0;
    startWithoutTheServer(second);
    EXPECT_TRUE(league().container().magicBallsPlayers.empty());
    startWithoutTheServer(first);
    EXPECT_EQ(league().container().magicBallsPlayers.size(), 3U);
    EXPECT_FALSE(SecuredKeyValue::holds(tag)) << "taken over once";
}

TEST_F(LeagueTest, OfflineNothingRunsAndNothingIsDue) {
    startOffline();
    league().init();
    // Loading counts as finished offline too, with no league and no table, so code that waits for
    // it does not hang.
    ASSERT_TRUE(runUntil([] { return league().isLeagueLoaded(); }));
    EXPECT_FALSE(league().isActiveOnBackend());
    EXPECT_FALSE(league().isPrizeDue());
    EXPECT_FALSE(league().leagueTable().has_value());
}

} // namespace
} // namespace zovav
