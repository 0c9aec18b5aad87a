/*
 * Passes statistics calls as messages to the Firebase plugin, with names rewritten to lower case
 * and underscores. Level-related events and payments go through `logWithLevel`, which adds launch
 * and level to a copy of the caller's extras; simpler events build a short list and go to
 * `logCustomEvent` directly. The object remembers the launch from `setUserData` and whether the
 * player id has been sent, while the current level is read from `Statistics2` when an event needs
 * it.
 */
#include "tracking/providers/Statistics2_Firebase.h"

#include "tracking/Statistics2.h"
#include "tracking/providers/AnalyticsPlugin.h"

#include <utility>

namespace zovav {

using namespace AnalyticsUtilities;

namespace {

constexpr const char* FIREBASE_PLAYER_LEVEL = "level";
constexpr const char* FIREBASE_PLAYER_LEVEL_UP = "level_up";

// Works on its own copy of the name. Only spaces and the letters A to Z change, so "Inner
// Purchase" becomes "inner_purchase", while digits, hyphens and non-ASCII bytes pass through as
// they are.
std::string makeFirebaseId(std::string name) {
    for (char& letter : name) {
        if (letter == ' ') {
            letter = '_';
        } else if (letter >= 'A' && letter <= 'Z') {
            letter = static_cast<char>(letter - 'A' + 'a');
        }
    }
    return name;
}

// Event names are normalised here, so callers may pass names in any case; the parameter keys in
// `list` are not touched.
void logCustomEvent(const std::string& name, const StatisticsParameters& list) {
    kFirebasePlugin.sendMessage("logEvent", createEvent(makeFirebaseId(name)), list);
}

} // namespace

// Creating the provider starts the plugin, so "init" goes out before any event of this object.
Statistics2_Firebase::Statistics2_Firebase() {
    kFirebasePlugin.sendMessage("init");
}

// `value_or` copies the extras, or starts an empty list when there are none, so the caller's list
// is not changed. Launch and level are set on that copy, and the event's own data is appended
// after them.
void Statistics2_Firebase::logWithLevel(const std::string& name, int level, const OptionalParameters& extra,
                                        const OptionalParameters& own) const {
    StatisticsParameters list = extra.value_or(StatisticsParameters());
    list.setInt("launch", launch_);
    list.setInt(FIREBASE_PLAYER_LEVEL, level);
    list.append(own);
    logCustomEvent(name, list);
}

void Statistics2_Firebase::setUserData(const StatisticsUserData& data) {
    launch_ = data.launch;
    // `exchange` returns the old flag and sets it in one step, so the id is sent on the first call
    // only. Later calls still refresh the launch, but a different player id would not be sent by
    // this object.
    if (!std::exchange(isPlayerIdSet_, true)) {
        JSONObject arguments;
        arguments.set("userId", data.playerId);
        kFirebasePlugin.sendMessage("setUserId", arguments);
    }
}

void Statistics2_Firebase::logLevelUp(int newLevel) {
    // Sends the new level alone, without the launch or any extras.
    logCustomEvent(FIREBASE_PLAYER_LEVEL_UP, {{FIREBASE_PLAYER_LEVEL, newLevel}});
}

void Statistics2_Firebase::logRealMoneyPaymentCancel(const RealMoneyPayment& payment, const OptionalParameters& extra) {
    // A payment has no level of its own, so the player's current one is used.
    logWithLevel("purchase_canceled", Statistics2::currentLevel(), extra, describe(payment));
}

void Statistics2_Firebase::logRealMoneyPaymentInitiated(const RealMoneyPayment& payment,
                                                        const OptionalParameters& extra) {
    logWithLevel("purchase_initiated", Statistics2::currentLevel(), extra, describe(payment));
}

void Statistics2_Firebase::logRealMoneyPayment(const RealMoneyPayment& payment, const OptionalParameters& extra) {
    logWithLevel("purchase_finished", Statistics2::currentLevel(), extra, describe(payment));
}

void Statistics2_Firebase::logInnerMoneyPayment(const InnerMoneyPayment& payment, const OptionalParameters& extra) {
    logWithLevel("inner_purchase", Statistics2::currentLevel(), extra, describe(payment));
}

void Statistics2_Firebase::logFlowPoint(const std::string& category, const std::string& name) {
    // Built without `logWithLevel`, so a flow point carries the launch but no level. The id joins
    // both parts, as in "map - open".
    logCustomEvent("flow_point",
                   {{"launch", launch_}, {"category", category}, {"name", name}, {"id", category + " - " + name}});
}

void Statistics2_Firebase::logLevelWin(int level, const OptionalParameters& extra) {
    // The level here is the one that was played, which need not be the player's current level, as
    // in a replay.
    logWithLevel("level_win", level, extra);
}

void Statistics2_Firebase::logLevelLose(int level, const OptionalParameters& extra) {
    logWithLevel("level_lose", level, extra);
}

void Statistics2_Firebase::logFirstSessionStep(int stepId, const std::string& stepName, std::int64_t durationMs) {
    const StatisticsParameters list{{"launch", launch_},
                                    {"stepId", stepId},
                                    {"stepName", stepName},
                                    {"stepDuration", static_cast<int>(durationMs)}};
    logCustomEvent("first_session_step", list);
}

void Statistics2_Firebase::logEvent(const std::string& name, const OptionalParameters& extra) {
    // The caller's event name is free text; `logCustomEvent` normalises it on the way out.
    logWithLevel(name, Statistics2::currentLevel(), extra);
}

void Statistics2_Firebase::logFirstSessionFinish(FirstSessionFinishReason reason, int lastId,
                                                 const std::string& lastTitle) {
    const bool completed = reason == FirstSessionFinishReason::Completed;
    logCustomEvent(completed ? "first_session_completed" : "first_session_skipped",
                   {{"stepId", lastId}, {"stepName", lastTitle}});
}

void Statistics2_Firebase::logServiceEvent(const std::string& type) {
    logCustomEvent("service_event", {{"launch", launch_}, {"type", type}});
}

void Statistics2_Firebase::logAhaMoment() {
    logCustomEvent("aha_moment", {{"launch", launch_}});
}

void Statistics2_Firebase::setCustomValue(const std::string& key, const StatisticsParameters::Value& value) {
    JSONObject arguments;
    // The key follows the same naming as events, so "Player Type" is stored as "player_type". The
    // value is turned into text whether it is an int or a string.
    arguments.set("key", makeFirebaseId(key));
    arguments.set("value", StatisticsParameters::toText(value));
    kFirebasePlugin.sendMessage("setCustomValue", arguments);
}

} // namespace zovav
