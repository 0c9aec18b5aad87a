/*
 * Drives coroutines in which one routine may await another. A running chain shares one `Thread`,
 * whose `current` is the innermost frame, the one to resume. Awaiting a routine makes its frame
 * current and enters it; when it ends, control returns to the awaiting frame, which becomes
 * current again and rethrows any failure. The runner resumes a chain at most once per frame count
 * and destroys the finished ones at the end of a step.
 */
#include "framework/core/Routine.h"

#include "framework/core/EachSecond.h"
#include "framework/core/RoutineRunner.h"

namespace zovav {

Routine& Routine::operator=(Routine&& other) noexcept {
    // The old frame goes to `other`, whose destructor destroys it.
    std::swap(frame_, other.frame_);
    return *this;
}

Routine::~Routine() {
    if (frame_) {
        frame_.destroy();
    }
}

std::coroutine_handle<> Routine::await_suspend(Frame caller) noexcept {
    promise_type& promise = frame_.promise();
    promise.caller = caller;
    promise.thread = caller.promise().thread;
    promise.thread->current = frame_;
    return frame_;
}

void Routine::await_resume() const {
    const promise_type& promise = frame_.promise();
    promise.thread->current = promise.caller;
    if (promise.failure) {
        std::rethrow_exception(promise.failure);
    }
}

void RoutineRunner::start(const Object* owner, Routine routine) {
    // Held by pointer, so this reference and the address of `thread` survive growth of the list.
    Running& running = *running_.emplace_back(std::make_unique<Running>(Running{owner, std::move(routine)}));
    running.thread.current = running.routine.frame_;
    running.routine.frame_.promise().thread = &running.thread;
    if (!running.isOver()) {
        resume(running);
    }
}

void RoutineRunner::stopAllOf(const Object* owner) {
    for (const auto& running : running_) {
        // Only marked, since the caller may be inside one of these routines; `step` destroys them.
        running->ended = running->ended || running->owner.is(owner);
    }
}

void RoutineRunner::step() {
    // By index: a routine may start others.
    for (std::size_t i = 0; i < running_.size(); ++i) {
        Running& running = *running_[i];
        if (!running.isOver() && running.suspendedInFrame < Time::frameCount() && Time::hasReached(running.wakeTime)) {
            resume(running);
        }
    }
    // Destroyed only once the list is in order again: their locals may start or stop routines.
    std::vector<std::unique_ptr<Running>> over;
    for (auto& running : running_) {
        if (running->isOver()) {
            over.push_back(std::move(running));
        }
    }
    std::erase(running_, nullptr);
}

void RoutineRunner::resume(Running& running) {
    running.thread.current.resume();
    running.suspendedInFrame = Time::frameCount();
    // Read after the resume, which lets `seconds` set the wait first: `seconds(2)` reached at time
    // 10 wakes at 12.
    running.wakeTime = Time::time() + running.thread.waitSeconds;
    if (const Routine::Frame root = running.routine.frame_; root.done()) {
        running.ended = true;
        if (root.promise().failure) {
            Log::exception(root.promise().failure);
        }
    }
}

void startRoutine(const Object* owner, Routine routine) {
    EachSecond::Instance().routines().start(owner, std::move(routine));
}

void stopRoutines(const Object* owner) {
    if (EachSecond* scheduler = EachSecond::existing()) {
        scheduler->routines().stopAllOf(owner);
    }
}

} // namespace zovav
