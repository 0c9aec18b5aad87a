#pragma once

#include "framework/json/Json.h"

namespace zovav {

/// When a push first comes and how it repeats. Times are milliseconds.
struct PushInfoParams {
    int64_t interval = 0; ///< From now to the first push.
    int repeatTimes = 0;
    int64_t pushInterval = 0; ///< Between repeats.
    int64_t repeatDiff = 0;   ///< How far the push server may move a repeat.
    int taskId = 0;           ///< For a construction push, the task whose timer ends.
};

/// One translated wording, of which the push server picks one.
struct NotificationContent {
    std::string variantId;
    std::optional<std::string> title;
    std::string text;

    JSONObject toJSON() const;
};

/// One plan, as the push server takes it.
struct PushNotification {
    /// What becomes of a push that falls into the player's night.
    enum class NightMode { morning, deliver, cancel };

    /// Also notes the device's time zone.
    void setSchedule(int64_t timestamp, int repeatCount, int64_t interval, int64_t delta, NightMode mode);
    JSONObject toJSON() const;

    std::string pushTypeId;
    std::vector<NotificationContent> contents{};
    int64_t nextPushUTC = 0;
    int timezone = 0; ///< Minutes from UTC.
    NightMode nightMode = NightMode::morning;
    int repeat = 0;
    int64_t repeatInterval = 0;
    int64_t repeatDiff = 0;
};

} // namespace zovav
