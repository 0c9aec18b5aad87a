/*
 * Builds the basic kinds of task. Most wrap a function in a FunctionTask, and the routine-based
 * ones go through runToEnd, which turns the end of a routine into a final 100 and a call of done.
 * Synchronous work gets its own class, so that a list can run it without callbacks. State that
 * must outlive a start call sits in shared pointers or in the routine's own parameters, because
 * the task itself may be gone by then.
 */
#include "framework/loading/LoadingTasks.h"

#include "framework/core/EachSecond.h"

#include <array>
#include <utility>

namespace zovav {
namespace {

// Runs a function in place. start works too, for callers that do not ask isAsync, such as
// ParallelTask and LoadingTaskExecutor.
class SyncTask : public LoadingTask {
public:
    explicit SyncTask(CallbackVoid task) : task_(std::move(task)) {}

    [[nodiscard]] bool isAsync() const override { return false; }

    void start(CallbackPercents /*percents*/, CallbackVoid done) override {
        startSync();
        done();
    }

    void startSync() override {
        // An empty function is allowed and makes the empty task.
        if (task_) {
            task_();
        }
    }

private:
    CallbackVoid task_;
};

/// An asynchronous task whose preparation and start are given as functions.
class FunctionTask : public LoadingTask {
public:
    explicit FunctionTask(LoadingTaskSimple::TaskDelegate onStart, CallbackVoid onPrepare = {})
        : onStart_(std::move(onStart)), onPrepare_(std::move(onPrepare)) {}

    void prepare() override {
        if (onPrepare_) {
            onPrepare_();
        }
    }

    void start(CallbackPercents percents, CallbackVoid done) override {
        onStart_(std::move(percents), std::move(done));
    }

private:
    LoadingTaskSimple::TaskDelegate onStart_;
    CallbackVoid onPrepare_;
};

// Starts both tasks in the same call, the second right after the first one's start returns, and
// finishes when both have.
class ParallelTask : public LoadingTask {
public:
    ParallelTask(LoadingTaskPtr taskA, LoadingTaskPtr taskB) : tasks_{std::move(taskA), std::move(taskB)} {}

    void prepare() override {
        for (const LoadingTaskPtr& task : tasks_) {
            task->prepare();
        }
    }

    void start(CallbackPercents percents, CallbackVoid done) override {
        // Owned by the callbacks rather than by this task, which may be freed while its children
        // still run.
        const auto progress = std::make_shared<Progress>();
        for (size_t i = 0; i < tasks_.size(); ++i) {
            tasks_[i]->start(
                [progress, percents, i](int value) {
                    progress->percents[i] = value;
                    // One task at 100 and the other at 50 give 75. A task that has not reported
                    // yet counts as 0.
                    percents((progress->percents[0] + progress->percents[1]) / 2);
                },
                [progress, percents, done, i] {
                    // The exchange ignores a second done from the same task, so the end is
                    // announced once, by whichever task finishes last.
                    if (!std::exchange(progress->finished[i], true) && progress->finished[1 - i]) {
                        percents(100);
                        done();
                    }
                });
        }
    }

private:
    struct Progress {
        std::array<int, 2> percents{};
        std::array<bool, 2> finished{};
    };

    std::array<LoadingTaskPtr, 2> tasks_;
};

// Takes its parameters by value so that they live in the coroutine frame. A reference would dangle
// after the first suspension, and makeRoutine may own captures that the running routine still
// uses.
Routine runToEnd(LoadingTaskCoroutine::PercentsRoutine makeRoutine, CallbackPercents percents, CallbackVoid done) {
    Routine routine = makeRoutine(percents);
    co_await routine;
    percents(100);
    done();
}

Routine skipFrame() {
    co_await nextFrame();
}

Routine waitReporting(float waitSeconds, CallbackPercents percents) {
    // The step expression runs after the wait, so it adds the length of the new frame. A wait of
    // zero or less skips the loop, and with it the division.
    for (float elapsed = 0; elapsed < waitSeconds; elapsed += Time::deltaTime()) {
        // Half a second into a wait of two reports 25. The closing 100 comes from runToEnd.
        percents(static_cast<int>(elapsed * 100 / waitSeconds));
        co_await nextFrame();
    }
}

} // namespace

LoadingTaskPtr LoadingTaskSimple::create(TaskSimpleDelegate simple) {
    // The percent callback is not passed on, but the wrapper still reports 100 at the end.
    return createWithPercents(
        [simple = std::move(simple)](const CallbackPercents&, CallbackVoid done) { simple(std::move(done)); });
}

LoadingTaskPtr LoadingTaskSimple::createWithPercents(TaskDelegate main, CallbackVoid onPrepare) {
    // The flag is shared by all copies of finish, so a second call through another copy is ignored
    // as well.
    auto onStart = [main = std::move(main), isCallbackCalled = std::make_shared<bool>(false)](
                       const CallbackPercents& percents, const CallbackVoid& done) {
        const CallbackVoid finish = [isCallbackCalled, percents, done] {
            if (!std::exchange(*isCallbackCalled, true)) {
                // The caller may drop this very callback from inside either call.
                const CallbackVoid next = done;
                percents(100);
                next();
            }
        };
        if (main) {
            main(percents, finish);
        } else {
            // Without a function the task ends at once instead of leaving its parent waiting.
            finish();
        }
    };
    return std::make_shared<FunctionTask>(std::move(onStart), std::move(onPrepare));
}

LoadingTaskPtr LoadingTaskSimple::createSync(CallbackVoid task) {
    return std::make_shared<SyncTask>(std::move(task));
}

LoadingTaskPtr LoadingTaskSimple::createEmpty() {
    return createSync({});
}

LoadingTaskPtr LoadingTaskParallel::create(LoadingTaskPtr taskA, LoadingTaskPtr taskB) {
    return std::make_shared<ParallelTask>(std::move(taskA), std::move(taskB));
}

LoadingTaskPtr LoadingTaskDelayed::create(LoadingTaskCreator creator) {
    return std::make_shared<FunctionTask>([creator = std::move(creator)](CallbackPercents percents, CallbackVoid done) {
        // The outer prepare cannot reach a tree that does not exist yet, so the executor prepares
        // it here, just before starting it.
        LoadingTaskExecutor::execute(creator(), std::move(percents), std::move(done));
    });
}

LoadingTaskPtr LoadingTaskCoroutine::create(PercentsRoutine routine, Object* executeAt) {
    return std::make_shared<FunctionTask>(
        [routine = std::move(routine), host = Handle<Object>(executeAt)](CallbackPercents percents, CallbackVoid done) {
            // The host is looked up at the start, not at creation. The routine function is copied
            // into runToEnd, so it does not depend on this task staying alive.
            startRoutine(host.get(), runToEnd(routine, std::move(percents), std::move(done)));
        });
}

LoadingTaskPtr LoadingTaskCoroutine::createSimple(std::function<Routine()> routine) {
    return create([routine = std::move(routine)](const CallbackPercents&) { return routine(); });
}

LoadingTaskPtr LoadingTaskCoroutine::createSkipFrame() {
    return createSimple(skipFrame);
}

LoadingTaskPtr WaitLoadingTask::create(float waitSeconds) {
    return LoadingTaskCoroutine::create(
        [waitSeconds](CallbackPercents percents) { return waitReporting(waitSeconds, std::move(percents)); });
}

} // namespace zovav
