#pragma once

#include "framework/core/Callbacks.h"

#include <functional>
#include <memory>

namespace zovav {

/// Work that reports a percent while it runs and calls back once at its end. Start-up, opening a scene and logging in
/// again are each a tree of these.
///
/// Nobody has to hold on to a started tree: the callbacks of the running step keep the rest of it alive. So a task
/// may be freed once its `start` returns, and hands what it still needs to whatever it is waiting for.
class LoadingTask {
public:
    virtual ~LoadingTask() = default;

    /// Called once before the task starts, by whoever starts it.
    virtual void prepare() {}
    /// Whether the task must be run with `start`.
    [[nodiscard]] virtual bool isAsync() const { return true; }
    /// Runs the task. Both callbacks must be set.
    virtual void start(CallbackPercents percents, CallbackVoid done) = 0;
    /// Runs the task to its end before returning. Throws for an asynchronous task.
    virtual void startSync();
};

using LoadingTaskPtr = std::shared_ptr<LoadingTask>;
using LoadingTaskCreator = std::function<LoadingTaskPtr()>;

/// Prepares and starts a tree of tasks. Either callback may be empty.
struct LoadingTaskExecutor {
    static void execute(const LoadingTaskPtr& task, CallbackPercents percents, CallbackVoid done);
    static void execute(const LoadingTaskPtr& task, CallbackVoid done = {});
};

} // namespace zovav
