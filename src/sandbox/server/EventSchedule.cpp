/*
 * Keeps the current run of each scheduled event in the store and sends these runs with each
 * log-in. A run is written twice: under its type, where the next run replaces it, and under its
 * own id, where it stays for `eventRun`. At a log-in the settings' run number is compared with the
 * one stored beside the current run; a difference starts a new run, and the state then closes or
 * withholds it.
 */
#include "sandbox/server/EventSchedule.h"

#include "framework/util/TimeUtilsMS.h"
#include "platform/Settings.h"

#include <fmt/core.h>

namespace zovav {
namespace {

constexpr const char* kSchedule = "event-schedule";
constexpr const char* kRunOfSetting = "event-run"; ///< The setting's run that made the stored one.

struct ScheduledKind {
    const char* type;
    // Names the state. The run number and the length have the same name with "Run" and "Hours"
    // added, as in "sandbox.leagueRun".
    const char* setting;
};

constexpr ScheduledKind kScheduledKinds[] = {
    {BackendEventsTypes::MagicBallsEvent, "sandbox.league"},
    {BackendEventsTypes::BonusCollection, "sandbox.campaign"},
    {BackendEventsTypes::BirdTreeEvent, "sandbox.winStreak"},
};

// Eight bonus levels from the catalogue and the campaign's three prizes, growing towards the last.
constexpr const char* kCampaignData =
    R"({"refillPrice":900,"refillDuration":1800000,"levels":[12,25,38,47,59,66,78,91],)"
    R"("prizes":[{"coins":300,"boosters":[{"id":0,"q":1}]},)"
    R"({"coins":500,"boosters":[{"id":1,"q":2}],"unlimitedLives":3600000},)"
    R"({"coins":1000,"boosters":[{"id":0,"q":2},{"id":4,"q":2}],"unlimitedLives":7200000}]})";

JSONObject defaultData(const std::string& type) {
    return type == BackendEventsTypes::BonusCollection ? JSONObject(kCampaignData) : JSONObject();
}

std::string runsOf(const std::string& type) {
    return "event-runs:" + type;
}

// Writes both copies together, so that a run closed early has its new end under its id too. The
// settings' run number goes into the current copy alone.
void keepSchedule(ServerStore& store, const BackendEventData& entry, int run) {
    JSONObject stored = entry.toJSON();
    store.put(runsOf(entry.type), std::to_string(entry.id), stored.ToString());
    stored.set(kRunOfSetting, run);
    store.put(kSchedule, entry.type, stored.ToString());
}

/// Follows the settings, and gives the entry to send, if any.
std::optional<BackendEventData> followSettings(ServerStore& store, const ScheduledKind& kind, int64_t now) {
    const std::string state = settings().text(kind.setting);
    const int run = settings().number(fmt::format("{}Run", kind.setting));
    const auto stored = store.get(kSchedule, kind.type);
    std::optional<BackendEventData> entry = scheduledEvent(store, kind.type);
    if (!entry || JSONObject(stored.value_or("{}")).getInt(kRunOfSetting) != run) {
        // The hours are read only when a run starts, so changing them leaves a stored run as it
        // is. A setting of 0 or less gives one hour.
        const int64_t hours = std::max(settings().number(fmt::format("{}Hours", kind.setting)), 1);
        entry = scheduleEvent(store, kind.type, now, hours * TimeUtilsMS::kHour);
        // `scheduleEvent` has just stored the entry with the previous run number. Without this
        // second write the numbers would still differ at the next log-in, and each log-in would
        // start another run.
        keepSchedule(store, *entry, run);
    }
    if (state == "ended") {
        endScheduledEvent(store, kind.type, now);
        // Read again, because the entry in hand still has the duration from before the closing.
        entry = scheduledEvent(store, kind.type);
    }
    // With "off" the run is still started and stored, and is only left out of the reply.
    return state == "off" ? std::nullopt : entry;
}

void sendSchedule(ServerCall& call) {
    JSONArray events;
    for (const ScheduledKind& kind : kScheduledKinds) {
        if (const auto entry = followSettings(call.store, kind, call.now)) {
            events.Add(entry->toJSON());
        }
    }
    call.reply.set("backendEvents", events);
}

} // namespace

void addEventSchedule(ServerPaths& server) {
    server.onLogIn.push_back(sendSchedule);
}

std::optional<BackendEventData> scheduledEvent(ServerStore& store, const std::string& type) {
    const auto stored = store.get(kSchedule, type);
    if (!stored) {
        return std::nullopt;
    }
    BackendEventData entry;
    entry.fromJSON(JSONObject(*stored));
    return entry;
}

std::optional<BackendEventData> eventRun(ServerStore& store, const std::string& type, int id) {
    const auto stored = store.get(runsOf(type), std::to_string(id));
    if (!stored) {
        return std::nullopt;
    }
    BackendEventData entry;
    entry.fromJSON(JSONObject(*stored));
    return entry;
}

BackendEventData scheduleEvent(ServerStore& store, const std::string& type, int64_t startDate, int64_t duration,
                               std::optional<JSONObject> data) {
    const auto stored = store.get(kSchedule, type);
    const JSONObject previous(stored.value_or("{}"));
    BackendEventData entry;
    entry.id = previous.getInt("id") + 1;
    entry.type = type;
    entry.startDate = startDate;
    entry.duration = duration;
    entry.data = data ? *data : defaultData(type);
    // The run number carries over, so a run started by a direct call is not replaced at the next
    // log-in while the setting keeps that number.
    keepSchedule(store, entry, previous.getInt(kRunOfSetting));
    return entry;
}

void endScheduledEvent(ServerStore& store, const std::string& type, int64_t now) {
    const auto stored = store.get(kSchedule, type);
    auto entry = scheduledEvent(store, type);
    // A run that is over keeps its end, however often it is closed again.
    if (!entry || BackendEventData::getEndTime(&*entry) <= now) {
        return;
    }
    // A run from 1000 that is closed at 1200 lasts 200. One closed at 900, before its start, gets
    // 0 and not -100.
    entry->duration = std::max<int64_t>(now - entry->startDate, 0);
    keepSchedule(store, *entry, JSONObject(*stored).getInt(kRunOfSetting));
}

} // namespace zovav
