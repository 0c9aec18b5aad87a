/*
 * Keeps the frame clock and runs the work that is due in a frame. beginFrame moves the clock on
 * and step then acts on it, so beginFrame comes first. Within step the order is the second's
 * signal, next-frame tasks, the frame signal, the UI queue and the routines.
 */
#include "framework/core/EachSecond.h"

#include "framework/core/Threads.h"

#include <cmath>

namespace zovav {
namespace {

// Summed frame times can fall just short of a whole second; with this margin 2.999995 already
// counts as 3.
constexpr double kTimeTolerance = 1e-5;

// The callback is taken by value because the coroutine outlives the call that started it.
Routine callAfter(float afterSeconds, CallbackVoid callback) {
    co_await seconds(afterSeconds);
    callIfSet(callback);
}

} // namespace

float Time::deltaTime() {
    return EachSecond::Instance().deltaTime_;
}

double Time::time() {
    return EachSecond::Instance().time_;
}

std::int64_t Time::frameCount() {
    return EachSecond::Instance().frameCount_;
}

bool Time::hasReached(double moment) {
    return time() + kTimeTolerance >= moment;
}

void EachSecond::onNextFrame(CallbackVoid callback) {
    Instance().nextFrameTasks_.push_back(std::move(callback));
}

void EachSecond::onNextFrame(const Object* owner, CallbackVoid callback) {
    onNextFrame(owned(owner, std::move(callback)));
}

void EachSecond::waitSeconds(float afterSeconds, CallbackVoid callback) {
    waitSecondsInObject(nullptr, afterSeconds, std::move(callback));
}

void EachSecond::waitSecondsInObject(const Object* owner, float afterSeconds, CallbackVoid callback) {
    startRoutine(owner, callAfter(afterSeconds, std::move(callback)));
}

void EachSecond::startCoroutine(Routine routine) {
    startRoutine(nullptr, std::move(routine));
}

void EachSecond::onSplashScreenGone(const CallbackVoid& callback) {
    callIfSet(callback);
}

void EachSecond::beginFrame(float deltaTime) {
    Singletons::collect();
    deltaTime_ = deltaTime;
    time_ += deltaTime;
    ++frameCount_;
}

void EachSecond::step() {
    // The margin is used in the rounding too: at 2.999995 the next second becomes 4. Without it
    // the result would be 3 again, and the signal would be raised twice for one second.
    if (Time::hasReached(nextSecond_)) {
        // One very long frame raises the signal once: its listeners read the clock, they do not count.
        nextSecond_ = std::floor(time_ + kTimeTolerance) + 1;
        signalEachSecond.raiseGuarded();
    }
    // The list is emptied before the tasks run, so a task that calls onNextFrame adds to the next
    // frame's list and does not disturb this loop.
    for (const CallbackVoid& task : std::exchange(nextFrameTasks_, {})) {
        guarded([&] { callIfSet(task); });
    }
    signalEachFrame.raiseGuarded();
    UIThread::processActionsInQueue();
    routines_.step();
}

void EachSecond::pause() {
    signalOnPause.raiseGuarded();
    signalAfterPause.raiseGuarded();
}

void EachSecond::resume() {
    signalOnResume.raiseGuarded();
}

} // namespace zovav
