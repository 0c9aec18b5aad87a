/*
 * Keeps one time budget per frame for all loading work, and one queue of callbacks for work that
 * must wait. The first callback queued starts a routine that sits out a pause break and then runs
 * the whole queue.
 */
#include "framework/loading/LoadingTimer.h"

#include "framework/core/EachSecond.h"
#include "platform/Environment.h"

#include <vector>

namespace zovav {
namespace {

struct Budget : Singleton<Budget> {
    std::int64_t frame = -1;
    std::int64_t startedAt = 0;
    std::vector<CallbackVoid> nextFrameCallbacks;

    // Before first use no time has passed.
    std::int64_t elapsed() const { return frame < 0 ? 0 : environment().clock() - startedAt; }
};

Routine continueAfterPause() {
    co_await LoadingTimer::getPauseBreak();
    // The queue is emptied before the calls, so a callback that queues another starts a new
    // routine and waits for another frame.
    for (const CallbackVoid& callback : std::exchange(Budget::Instance().nextFrameCallbacks, {})) {
        guarded(callback);
    }
}

} // namespace

void LoadingTimer::resetTime() {
    Budget& budget = Budget::Instance();
    if (budget.frame != Time::frameCount()) {
        budget.frame = Time::frameCount();
        budget.startedAt = environment().clock();
    }
}

bool LoadingTimer::isTimeForPause() {
    // Without this, time since an earlier frame would count against the current one.
    resetTime();
    return Budget::Instance().elapsed() >= MAX_MILLISECONDS_FOR_LOADING;
}

Routine LoadingTimer::getPauseBreak() {
    const std::int64_t elapsed = Budget::Instance().elapsed();
    if (environment().debugBuild && elapsed > 5LL * MAX_MILLISECONDS_FOR_LOADING) {
        Log::warning("[LoadingTimer] Loading step taking too long: {}ms", elapsed);
    }
    co_await nextFrame();
    resetTime();
}

void LoadingTimer::onNextFrame(CallbackVoid callback) {
    if (!callback) {
        return;
    }
    Budget& budget = Budget::Instance();
    budget.nextFrameCallbacks.push_back(std::move(callback));
    // Later callbacks join the routine already waiting.
    if (budget.nextFrameCallbacks.size() == 1) {
        startRoutine(&budget, continueAfterPause());
    }
}

} // namespace zovav
