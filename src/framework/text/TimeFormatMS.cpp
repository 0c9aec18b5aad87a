/*
 * Formats durations either as a clock or as counts with translated units. The unit forms share
 * split(), which cuts a duration into days, hours, minutes and seconds, and then choose which of
 * these to show.
 */
#include "framework/text/TimeFormatMS.h"

#include <algorithm>

#include <fmt/core.h>

#include "framework/text/Translation.h"

namespace zovav::TimeFormatMS {

namespace {

// Keeps the unit as its translation key. The lookup happens in toString(), so only the amounts
// that are shown get translated.
struct Amount {
    int64_t count;
    const char* unit;

    std::string toString() const { return std::to_string(count) + Translation::_(unit); }
};

struct Duration {
    Amount days;
    Amount hours;
    Amount minutes;
    Amount seconds;
};

// Each part is the remainder within the next larger unit, except days, which grow without limit.
// 90061000 ms gives 1 day, 1 hour, 1 minute and 1 second; fractions of a second are dropped.
Duration split(int64_t milliseconds) {
    const int64_t seconds = std::max<int64_t>(milliseconds, 0) / 1000;
    return {
        {seconds / 86'400, TRANSLATABLE("d")},
        {seconds / 3600 % 24, TRANSLATABLE("h")},
        {seconds / 60 % 60, TRANSLATABLE("m")},
        {seconds % 60, TRANSLATABLE("s")},
    };
}

// When both are zero the small one is still shown, so an empty duration reads "0s" and not as an
// empty text.
std::string joinNonZero(Amount large, Amount small) {
    if (large.count == 0) {
        return small.toString();
    }
    return small.count == 0 ? large.toString() : large.toString() + " " + small.toString();
}

} // namespace

std::string secondsToTime(int64_t totalSeconds, bool showHours) {
    const int64_t seconds = std::max<int64_t>(totalSeconds, 0);
    const int64_t hours = seconds / 3600;
    const std::string clock = fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60);
    // Hours appear by themselves once there are any, since the minutes wrap at 60. They are padded
    // to two digits but not capped.
    return showHours || hours > 0 ? fmt::format("{:02}:{}", hours, clock) : clock;
}

std::string millisecondsToTime(int64_t totalMilliseconds, bool showHours) {
    return secondsToTime(totalMilliseconds / 1000, showHours);
}

std::string formatTime(int64_t milliseconds) {
    auto [days, hours, minutes, seconds] = split(milliseconds);
    if (days.count > 0) {
        // Borrows a day so that the hours are not zero: 48 hours read "1d 24h", and 24 hours read
        // "24h" because the day count drops to zero. Minutes are not shown here.
        if (hours.count == 0) {
            --days.count;
            hours.count = 24;
        }
        return joinNonZero(days, hours);
    }
    return hours.count > 0 ? joinNonZero(hours, minutes) : joinNonZero(minutes, seconds);
}

std::string formatTimeSingleComponent(int64_t milliseconds) {
    const auto [days, hours, minutes, seconds] = split(milliseconds);
    for (const Amount amount : {days, hours, minutes}) {
        if (amount.count > 0) {
            return amount.toString();
        }
    }
    // Seconds are the last resort and are shown even when zero.
    return seconds.toString();
}

} // namespace zovav::TimeFormatMS
