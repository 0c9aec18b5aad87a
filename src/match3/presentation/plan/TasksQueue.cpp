/*
 * Groups added changes by start time and, on startTasks(), gives each group one timer that plays
 * it.
 */
#include "match3/presentation/plan/TasksQueue.h"

#include "match3/engine/plan/CoreStates.h"
#include "shell/tween/UTweenManager.h"

namespace zovav {

void TasksQueue::addStateChange(StateChange change) {
    pendingStates_[change.startTime].push_back(std::move(change));
}

void TasksQueue::startTasks() {
    // The map is emptied before any timer is set, so later additions collect for the next start.
    for (auto& [delay, states] : std::exchange(pendingStates_, {})) {
        planList(delay, std::move(states));
    }
}

void TasksQueue::planList(int delay, std::vector<StateChange> states) {
    // Shared, because the tween manager copies its callbacks.
    auto bucket = std::make_shared<const std::vector<StateChange>>(std::move(states));
    const auto fire = [this, delay, bucket] {
        // Set before the changes play, so that a message from a listener names the current time.
        lastStateDelay_ = delay;
        for (const StateChange& change : *bucket) {
            if (change.newState == SystemStates::AnimationEnd) {
                taskHasEnded();
            } else {
                onStateChangeStart(change);
            }
        }
    };
    tween_.delayTime(static_cast<float>(delay) * StateChange::FrameTime, owned(this, fire));
}

void TasksQueue::taskHasEnded() {
    // Drops what was added but not started; timers already set keep running. Clearing comes before
    // the callback, so that changes it adds are kept.
    pendingStates_.clear();
    callIfSet(animationEndCallback);
}

} // namespace zovav
