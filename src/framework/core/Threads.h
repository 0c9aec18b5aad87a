#pragma once

#include "framework/core/Callbacks.h"
#include "framework/core/Routine.h"

#include <exception>
#include <thread>

namespace zovav {

/// The way back to the main thread: a queue that it drains, one callback per frame.
class UIThread {
public:
    /// Callable from any thread. `callback` runs on the main thread, at least one frame later.
    static void switchToUiThread(CallbackVoid callback);
    static bool isUiThread();
    static std::thread::id getThreadId() { return std::this_thread::get_id(); }

    /// Starts draining what has been queued. The scheduler calls it every frame.
    static void processActionsInQueue();
    /// Forgets what has been queued, when the game that queued it is gone.
    static void clear();
};

/// Runs parsing and enciphering on a pool thread. The work must not touch what the main thread uses meanwhile.
class SeparateThread {
public:
    /// Takes the work's failure, or null.
    using Callback = std::function<void(std::exception_ptr)>;

    /// Runs `task` on a pool thread, then `callback` on the main thread.
    static void executeInSeparateThread(CallbackVoid task, Callback callback);
    /// The same for a routine to await. Without a callback a failure is logged.
    /// The work goes on if the routine is stopped, so it must own its data, not point into the routine.
    static Routine executeInSeparateThreadAndWait(CallbackVoid task, Callback callback = nullptr);

    /// Blocks until no work is left, so that a run on a virtual clock does not depend on the threads' speed.
    static void waitUntilIdle();
};

/// Ends the running game: waits for its workers, then destroys every manager and forgets queued callbacks.
void resetProcessState();

} // namespace zovav
