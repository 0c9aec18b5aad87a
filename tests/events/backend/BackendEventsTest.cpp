/*
 * Checks how event schedules sent by the server are read, moved to the device's clock and queried,
 * first with hand-written replies and then against the sandbox server. The first fixture passes
 * JSON and both clocks straight to the manager singleton. The second logs in through the API, so
 * settings and store edits on the server reach the manager with the next log-in. In both, entries
 * are fetched by type from the manager, and whether one is running is asked separately with a
 * time.
 */
#include "events/backend/BackendEventsManager.h"

#include "backend/BackendFixture.h"
#include "backend/rewards/BonusGift.h"
#include "framework/util/TimeUtilsMS.h"
#include "platform/Settings.h"
#include "sandbox/server/EventSchedule.h"

namespace zovav {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

constexpr int64_t kServerNow = 1'000'000;
// The device runs 500 ms ahead of the server, so a start given in server time moves forward by
// 500.
constexpr int64_t kDeviceNow = 1'000'500;

BackendEventsManager& feed() {
    return BackendEventsManager::Instance();
}

void receive(const std::string& events) {
    feed().readFromReply(JSONArray(events), kServerNow, kDeviceNow);
}

// A typed view of an entry's free-form data, used to check that extractData fills numbers, lists
// and nested gifts. The defaults are what remains when a key is absent.
struct Campaign : JsonRecord<Campaign> {
    int refillPrice = 0;
    std::vector<int> levels;
    std::vector<BonusGift> prizes;

    void describe(JsonFields& json) {
        json("refillPrice", refillPrice);
        json("levels", levels);
        json("prizes", prizes);
    }
};

class BackendEventsTest : public AppTest {};

TEST_F(BackendEventsTest, StartsMoveToTheDeviceClockOnceAndDurationsStay) {
    receive(R"([{"id":4,"type":"magic-balls-event","startDate":2000000,"duration":600},)"
            R"({"id":5,"type":"bonus-collection-3","startDate":2000000,"duration":600,"localTime":true},)"
            R"({"id":6,"type":"bird-tree-event","startDate":0,"duration":600}])");
    const auto league = feed().getActiveEventByType(BackendEventsTypes::MagicBallsEvent);
    ASSERT_TRUE(league);
    // 2,000,000 + (1,000,500 - 1,000,000) = 2,000,500. The entry is then flagged as local time,
    // and that flag is what keeps it from being moved again.
    EXPECT_EQ(league->startDate, 2'000'500);
    EXPECT_EQ(league->duration, 600);
    EXPECT_TRUE(league->isLocalTime);
    // This entry arrived already marked as local time, so its start is taken as it is.
    EXPECT_EQ(feed().getActiveEventByType(BackendEventsTypes::BonusCollection)->startDate, 2'000'000);
    // A start of 0 is left at 0 and does not turn into 500.
    EXPECT_EQ(feed().getActiveEventByType(BackendEventsTypes::BirdTreeEvent)->startDate, 0);

    // Handed on again, an entry already on the device's clock is not moved a second time.
    feed().updateActiveEvents({league}, kServerNow, kDeviceNow + 7000);
    EXPECT_EQ(league->startDate, 2'000'500);
    // Handing on a list replaces the whole schedule, so the two other types are gone.
    EXPECT_EQ(feed().getActiveEventsTypes(), std::vector<std::string>{BackendEventsTypes::MagicBallsEvent});
}

TEST_F(BackendEventsTest, EachReplyReplacesTheScheduleOneEntryPerType) {
    receive(R"([{"id":1,"type":"magic-balls-event"},{"id":2,"type":"bonus-collection-3"},)"
            R"({"id":3,"type":"bird-tree-event"},{"id":4,"type":"bird-tree-event"}])");
    // Two entries share this type and the later one in the reply wins.
    EXPECT_EQ(feed().getActiveEventByType(BackendEventsTypes::BirdTreeEvent)->id, 4);
    // Held across the next reply to show that an entry stays alive and unchanged for whoever holds
    // it, even after the schedule has dropped it.
    const auto kept = feed().getActiveEventByType(BackendEventsTypes::MagicBallsEvent);

    // An empty type, a missing type, a string and a null are skipped without an error being
    // counted, and the one usable entry is still taken.
    receive(R"([{"id":7,"type":"bonus-collection-3"},{"id":8,"type":""},{"id":9},"nonsense",null])");
    EXPECT_EQ(takeErrors(), 0);
    EXPECT_THAT(logText(), HasSubstr("BackendEventData has no type"));
    EXPECT_THAT(feed().getActiveEventsTypes(), ElementsAre(BackendEventsTypes::BonusCollection));
    EXPECT_EQ(feed().getActiveEventByType(BackendEventsTypes::MagicBallsEvent), nullptr);
    EXPECT_EQ(kept->id, 1) << "an event keeps the entry it was given";

    auto types = feed().getActiveEventsTypes();
    types.clear();
    EXPECT_EQ(feed().getActiveEventsTypes().size(), 1U);

    // Fields of the wrong kind do count as an error, unlike a missing type. The reply still
    // replaces the schedule, which is therefore empty afterwards.
    receive(R"([{"id":"many","type":"magic-balls-event","startDate":"soon"}])");
    EXPECT_EQ(takeErrors(), 1);
    EXPECT_TRUE(feed().getActiveEventsTypes().empty()) << "an unreadable entry counts for none";
    receive("[]");
    EXPECT_TRUE(feed().getActiveEventsTypes().empty());
}

TEST_F(BackendEventsTest, TheWindowAndTheJsonForm) {
    BackendEventData entry;
    // The id, start and duration are not written while they are unset, whereas the type, data and
    // localTime are.
    EXPECT_EQ(entry.toJSON().ToString(), R"({"type":"","data":{},"localTime":false})");
    entry.fromJSON(JSONObject(R"({"id":3,"type":"bonus-collection-3","startDate":100,"duration":50})"));
    // The window includes its start and excludes its end: with a start of 100 and a duration of
    // 50, the times 100 to 149 are inside and 150 is outside.
    EXPECT_FALSE(BackendEventData::isActive(&entry, 99));
    EXPECT_TRUE(BackendEventData::isActive(&entry, 100));
    EXPECT_TRUE(BackendEventData::isActive(&entry, 149));
    EXPECT_FALSE(BackendEventData::isActive(&entry, 150));
    // The helpers accept null, so a caller may pass on the result of a lookup that found nothing;
    // it then reads as not active, with end and id 0.
    EXPECT_FALSE(BackendEventData::isActive(nullptr, 120));
    EXPECT_EQ(BackendEventData::getEndTime(&entry), 150);
    EXPECT_EQ(BackendEventData::getEndTime(nullptr), 0);
    EXPECT_EQ(BackendEventData::getEventId(nullptr), 0);
    EXPECT_EQ(BackendEventData::convertTime(0, kServerNow, kDeviceNow), 0);
    EXPECT_EQ(entry.extractData<Campaign>()->refillPrice, 0) << "read from an empty object";

    BackendEventData copy;
    copy.fromJSON(entry.toJSON());
    EXPECT_EQ(copy.toJSON().ToString(), entry.toJSON().ToString());

    BackendEventData far;
    // Both numbers are the largest int64_t, so their plain sum would not fit.
    far.fromJSON(JSONObject(R"({"type":"x","startDate":9223372036854775807,"duration":9223372036854775807})"));
    EXPECT_FALSE(BackendEventData::isActive(&far, kDeviceNow)) << "the end cannot overflow";
}

class SandboxScheduleTest : public BackendFixture {
protected:
    // The base restart has to run first; the manager is then attached to the backend again, so
    // that later log-ins reach it.
    void restart() override {
        BackendFixture::restart();
        BackendEventsManager::followBackend();
    }

    // Narrows the listed types to those whose window contains the present. The manager keeps ended
    // events in its list, so the two can differ.
    std::vector<std::string> runningTypes() {
        std::vector<std::string> running;
        for (const std::string& type : feed().getActiveEventsTypes()) {
            if (BackendEventData::isActive(feed().getActiveEventByType(type).get(), TimeUtilsMS::Now())) {
                running.push_back(type);
            }
        }
        return running;
    }
};

TEST_F(SandboxScheduleTest, TheLeagueTheCampaignAndTheWinStreakRunNowOnlyWithTheServer) {
    // Without a server there is no built-in schedule to fall back on.
    startOffline();
    EXPECT_TRUE(feed().getActiveEventsTypes().empty());

    startOnline();
    EXPECT_THAT(runningTypes(),
                UnorderedElementsAre(BackendEventsTypes::MagicBallsEvent, BackendEventsTypes::BonusCollection,
                                     BackendEventsTypes::BirdTreeEvent));
    const auto league = feed().getActiveEventByType(BackendEventsTypes::MagicBallsEvent);
    EXPECT_NEAR(league->startDate, kStartTime, TimeUtilsMS::kSecond);
    // 168 hours are seven days.
    EXPECT_EQ(league->duration, 168 * TimeUtilsMS::kHour);
    const auto campaign = feed().getActiveEventByType(BackendEventsTypes::BonusCollection)->extractData<Campaign>();
    EXPECT_EQ(campaign->levels.size(), 8U);
    EXPECT_EQ(campaign->prizes.size(), 3U);
    EXPECT_GT(campaign->refillPrice, 0);

    // A later log-in sends the same runs, whose starts lie behind it now.
    advanceClock(TimeUtilsMS::kHour);
    startOnline();
    // The same id and nearly the same start show that the run was sent again and not begun anew an
    // hour later. A second is allowed because the start is converted with fresh clock readings.
    EXPECT_EQ(feed().getActiveEventByType(BackendEventsTypes::MagicBallsEvent)->id, league->id);
    EXPECT_NEAR(feed().getActiveEventByType(BackendEventsTypes::MagicBallsEvent)->startDate, league->startDate,
                TimeUtilsMS::kSecond);
}

TEST_F(SandboxScheduleTest, AReplyWithoutAUsableRecordLeavesTheScheduleWhereItWas) {
    startOnline();
    const int64_t start = feed().getActiveEventByType(BackendEventsTypes::MagicBallsEvent)->startDate;
    for (const char* record : {"null", "{}", R"({"coins":9,"serverNow":1})"}) {
        SCOPED_TRACE(record);
        // The record in hand is a day old, and its clock says nothing about this reply's.
        advanceClock(TimeUtilsMS::kDay);
        // Swaps the player record in the next log-in reply for the unusable one; the rest of the
        // reply is left alone.
        server().editNextReply("/auth/",
                               [record](JSONObject& reply) { reply.set("player", *JSONType::parse(record)); });
        // Shared with the callback, so it stays valid even if the answer comes after this pass.
        // The optional tells an answer of false apart from no answer yet.
        const auto answer = std::make_shared<std::optional<bool>>();
        Api::Instance().authenticate(std::nullopt, [answer](bool success) { *answer = success; });
        ASSERT_TRUE(runUntil([answer] { return answer->has_value(); }));
        EXPECT_FALSE(answer->value());
        // An unchanged start shows that nothing was recalculated with the device clock that has
        // just moved on by a day.
        EXPECT_EQ(feed().getActiveEventByType(BackendEventsTypes::MagicBallsEvent)->startDate, start);
    }
    EXPECT_THAT(logText(), HasSubstr("without the server's clock"));
}

TEST_F(SandboxScheduleTest, SettingsEndRestartAndRemoveEachEvent) {
    startOnline();
    const int firstLeague = feed().getActiveEventByType(BackendEventsTypes::MagicBallsEvent)->id;

    // These settings are read by the sandbox server, and their effect is seen after the next
    // log-in.
    settings().set("sandbox.league", "ended");
    settings().set("sandbox.winStreak", "off");
    // A minute's gap is far beyond the one-second tolerance, so an end or start set now cannot be
    // mistaken for the earlier one.
    advanceClock(TimeUtilsMS::kMinute);
    startOnline();
    EXPECT_THAT(runningTypes(), ElementsAre(BackendEventsTypes::BonusCollection));
    const auto ended = feed().getActiveEventByType(BackendEventsTypes::MagicBallsEvent);
    // Ending keeps the run's id and moves its end to now, so the entry is still listed though not
    // running. The win streak was switched off and is not running either.
    EXPECT_EQ(ended->id, firstLeague);
    EXPECT_NEAR(BackendEventData::getEndTime(ended.get()), TimeUtilsMS::Now(), TimeUtilsMS::kSecond);

    settings().set("sandbox.league", "on");
    settings().set("sandbox.leagueRun", "2");
    settings().set("sandbox.leagueHours", "2");
    advanceClock(TimeUtilsMS::kMinute);
    startOnline();
    const auto restarted = feed().getActiveEventByType(BackendEventsTypes::MagicBallsEvent);
    // Run number 2 gets the next id, which lets it be told apart from the run that ended.
    EXPECT_EQ(restarted->id, firstLeague + 1);
    EXPECT_EQ(restarted->duration, 2 * TimeUtilsMS::kHour);
    EXPECT_NEAR(restarted->startDate, TimeUtilsMS::Now(), TimeUtilsMS::kSecond);

    // A test moves the schedule itself, and the next log-in follows it.
    server().withStore([](ServerStore& store) {
        // The run began a day before the test's start time and lasted an hour, so it is long over:
        // its entry and data can be read, but it is not among the running types.
        scheduleEvent(store, BackendEventsTypes::BonusCollection, kStartTime - TimeUtilsMS::kDay, TimeUtilsMS::kHour,
                      JSONObject(R"({"refillPrice":5})"));
    });
    startOnline();
    const auto moved = feed().getActiveEventByType(BackendEventsTypes::BonusCollection);
    EXPECT_EQ(moved->id, 2);
    EXPECT_EQ(moved->extractData<Campaign>()->refillPrice, 5);
    EXPECT_THAT(runningTypes(), ElementsAre(BackendEventsTypes::MagicBallsEvent));
}

} // namespace
} // namespace zovav
