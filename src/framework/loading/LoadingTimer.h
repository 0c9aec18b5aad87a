#pragma once

#include "framework/core/Callbacks.h"
#include "framework/core/Routine.h"

namespace zovav {

/// The time that all loading work together may take in one frame, counted from its first use in that frame.
/// A long routine slices itself with it:
///
///     if (LoadingTimer::isTimeForPause()) {
///         co_await LoadingTimer::getPauseBreak();
///     }
struct LoadingTimer {
    static constexpr int MAX_MILLISECONDS_FOR_LOADING = 40;

    /// Starts the stopwatch, unless it already runs in this frame.
    static void resetTime();
    /// Whether this frame's budget is used up.
    static bool isTimeForPause();
    /// Waits for the next frame and its fresh budget.
    static Routine getPauseBreak();
    /// Calls `callback` after a pause break. A failure is logged.
    static void onNextFrame(CallbackVoid callback);
};

} // namespace zovav
