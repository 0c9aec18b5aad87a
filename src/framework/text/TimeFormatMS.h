#pragma once

#include <cstdint>
#include <string>

/// Durations as the screens show them. A negative duration counts as none.
namespace zovav::TimeFormatMS {

/// "01:05", or "01:02:05" from one hour on and when `showHours` is set.
std::string secondsToTime(int64_t totalSeconds, bool showHours = false);
std::string millisecondsToTime(int64_t totalMilliseconds, bool showHours = false);

/// At most two translated units: "3h 5m". Whole days end in "24h".
std::string formatTime(int64_t milliseconds);

/// The largest unit alone: "3h".
std::string formatTimeSingleComponent(int64_t milliseconds);

} // namespace zovav::TimeFormatMS
