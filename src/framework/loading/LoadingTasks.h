#pragma once

// The small kinds of loading task. Including this header brings the whole family.

#include "framework/core/Routine.h"
#include "framework/loading/LoadingTask.h"
#include "framework/loading/LoadingTaskList.h"

namespace zovav {

/// Tasks made from plain functions.
struct LoadingTaskSimple {
    using TaskDelegate = std::function<void(CallbackPercents percents, CallbackVoid done)>;
    using TaskSimpleDelegate = std::function<void(CallbackVoid done)>;

    /// Ends when `simple` calls its `done`; further calls are ignored.
    static LoadingTaskPtr create(TaskSimpleDelegate simple);
    /// The same with progress. `onPrepare` runs when the tree is prepared, before any of its tasks starts.
    static LoadingTaskPtr createWithPercents(TaskDelegate main, CallbackVoid onPrepare = {});
    /// Ends when `task` returns.
    static LoadingTaskPtr createSync(CallbackVoid task);
    static LoadingTaskPtr createEmpty();
};

/// Runs two tasks at once and reports the average of their percents.
struct LoadingTaskParallel {
    static LoadingTaskPtr create(LoadingTaskPtr taskA, LoadingTaskPtr taskB);
};

/// Builds its tree only when it starts, and afresh each time.
struct LoadingTaskDelayed {
    static LoadingTaskPtr create(LoadingTaskCreator creator);
};

/// Tasks that end when a routine does.
struct LoadingTaskCoroutine {
    using PercentsRoutine = std::function<Routine(CallbackPercents percents)>;

    /// The routine runs on `executeAt` and is abandoned with it; without one it runs on the scheduler.
    static LoadingTaskPtr create(PercentsRoutine routine, Object* executeAt = nullptr);
    /// For a routine that reports no progress.
    static LoadingTaskPtr createSimple(std::function<Routine()> routine);
    /// Ends one frame after it starts.
    static LoadingTaskPtr createSkipFrame();
};

/// Waits a fixed time, reporting how much of it has passed.
struct WaitLoadingTask {
    static LoadingTaskPtr create(float waitSeconds = 0.1f);
};

} // namespace zovav
