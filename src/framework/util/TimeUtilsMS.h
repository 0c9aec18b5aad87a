#pragma once

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <string>

namespace zovav {

/// A calendar date and time of day, Gregorian. Months and days count from 1.
struct DateTime {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
    /// Otherwise the date is in the device's time zone.
    bool isUtc = false;

    bool operator==(const DateTime&) const = default;
};

/// The clock of the game's logic: Unix time in milliseconds.
struct TimeUtilsMS {
    static constexpr std::int64_t kSecond = 1000;
    static constexpr std::int64_t kMinute = 60 * kSecond;
    static constexpr std::int64_t kHour = 60 * kMinute;
    static constexpr std::int64_t kDay = 24 * kHour;

    /// Some 285,000 years, exact in a double. A sum or difference of a few times this far off cannot overflow.
    static constexpr std::int64_t kFarthest = std::int64_t{1} << 53;

    /// Every time or duration read from a record, a reply or the preferences goes through this: damage there may
    /// hold any 64-bit number.
    static constexpr std::int64_t clampTime(std::int64_t ms) { return std::clamp(ms, -kFarthest, kFarthest); }

    /// When set, reading `Now` is a logged error.
    static inline std::atomic<bool> BackendTimeOnly = false;

    static std::int64_t Now();
    static std::int64_t DeviceNow();

    /// In a debug build, shifts the clock by the stored "debug.timeAdjustment" for the rest of the run.
    static void loadDebugExtraTime();

    static DateTime timestampToDateTime(std::int64_t ms);
    static DateTime getLocalTime(std::int64_t ms);
    static std::int64_t getTime(const DateTime& date);
    static constexpr std::int64_t hoursToMs(int hours) { return hours * kHour; }

    /// The local date as "yyyy-MM-dd".
    static std::string getDateString(std::int64_t ms);
    /// The local date and time as "yyyy-MM-dd HH:mm:ss".
    static std::string getDateAndTimeString(std::int64_t ms);
};

} // namespace zovav
