/*
 * Reads the device clock with a debug shift, and converts between Unix milliseconds and calendar
 * dates, in UTC or the device's zone. Dates come from timestamps through `split`, and the date
 * strings build on its local form. The shift stays 0 until `loadDebugExtraTime` creates its
 * holder.
 */
#include "framework/util/TimeUtilsMS.h"

#include "framework/core/Singleton.h"
#include "framework/storage/KeyValue.h"
#include "platform/Environment.h"
#include "platform/Log.h"

#include <chrono>
#include <ctime>

namespace zovav {
namespace {

constexpr int kFirstCalendarYear = 1900;

/// The value is static so that any thread can read it; the instance only limits it to one run.
struct DebugExtraTime : Singleton<DebugExtraTime> {
    static inline std::atomic<int> ms = 0;

    DebugExtraTime() { ms = KeyValue::readInt("debug.timeAdjustment"); }
    // The static value outlives the instance, so it has to be cleared here.
    ~DebugExtraTime() override { ms = 0; }
};

DateTime split(std::int64_t ms, bool utc) {
    using namespace std::chrono;
    const milliseconds time(ms);
    // Rounds towards the past, so that -1 ms falls in second -1 and not in second 0.
    const std::time_t wholeSeconds = floor<seconds>(time).count();
    std::tm fields{};
    if (utc) {
        gmtime_r(&wholeSeconds, &fields);
    } else {
        localtime_r(&wholeSeconds, &fields);
    }
    // A remainder takes the sign of the dividend, so -1 first gives -1; adding 1000 and reducing
    // again gives 999, which matches the floored second.
    const auto rest = static_cast<int>((ms % TimeUtilsMS::kSecond + TimeUtilsMS::kSecond) % TimeUtilsMS::kSecond);
    return {fields.tm_year + kFirstCalendarYear,
            fields.tm_mon + 1,
            fields.tm_mday,
            fields.tm_hour,
            fields.tm_min,
            fields.tm_sec,
            rest,
            utc};
}

} // namespace

std::int64_t TimeUtilsMS::DeviceNow() {
    return environment().clock() + DebugExtraTime::ms;
}

void TimeUtilsMS::loadDebugExtraTime() {
    if (environment().debugBuild) {
        DebugExtraTime::Instance();
    }
}

std::int64_t TimeUtilsMS::Now() {
    // The error is only logged: the caller still gets the device time.
    if (BackendTimeOnly) {
        Log::error("TimeUtilsMS.Now is forbidden use TimeUtilsMS.DeviceNow or BackendTime");
    }
    return DeviceNow();
}

DateTime TimeUtilsMS::timestampToDateTime(std::int64_t ms) {
    return split(ms, true);
}

DateTime TimeUtilsMS::getLocalTime(std::int64_t ms) {
    return split(ms, false);
}

std::int64_t TimeUtilsMS::getTime(const DateTime& date) {
    std::tm fields{};
    fields.tm_year = date.year - kFirstCalendarYear;
    fields.tm_mon = date.month - 1;
    fields.tm_mday = date.day;
    fields.tm_hour = date.hour;
    fields.tm_min = date.minute;
    fields.tm_sec = date.second;
    // Lets `mktime` work out whether daylight saving applies on that date.
    fields.tm_isdst = -1;
    // `std::tm` has no field for milliseconds, so they are added after the conversion.
    return (date.isUtc ? timegm(&fields) : std::mktime(&fields)) * kSecond + date.millisecond;
}

std::string TimeUtilsMS::getDateString(std::int64_t ms) {
    const DateTime date = getLocalTime(ms);
    return fmt::format("{:04}-{:02}-{:02}", date.year, date.month, date.day);
}

std::string TimeUtilsMS::getDateAndTimeString(std::int64_t ms) {
    const DateTime date = getLocalTime(ms);
    return fmt::format("{} {:02}:{:02}:{:02}", getDateString(ms), date.hour, date.minute, date.second);
}

} // namespace zovav
