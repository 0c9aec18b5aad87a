/*
 * Starts a task tree, preparing it first and filling in empty callbacks, since tasks call theirs
 * unchecked.
 */
#include "framework/loading/LoadingTask.h"

#include <stdexcept>
#include <utility>

namespace zovav {

// Tasks that can run synchronously override this.
void LoadingTask::startSync() {
    throw std::logic_error("You can't start async task in sync mode");
}

void LoadingTaskExecutor::execute(const LoadingTaskPtr& task, CallbackPercents percents, CallbackVoid done) {
    if (!percents) {
        percents = [](int) {};
    }
    if (!done) {
        done = [] {};
    }
    task->prepare();
    task->start(std::move(percents), std::move(done));
}

void LoadingTaskExecutor::execute(const LoadingTaskPtr& task, CallbackVoid done) {
    // The empty percent callback becomes a no-op in the other overload.
    execute(task, {}, std::move(done));
}

} // namespace zovav
