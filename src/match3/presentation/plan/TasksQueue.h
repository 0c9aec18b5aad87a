#pragma once

#include <map>
#include <vector>

#include "framework/core/Callbacks.h"
#include "framework/core/Object.h"
#include "match3/engine/plan/StateChange.h"
#include "match3/presentation/plan/StateRouter.h"

namespace zovav {

class UTweenManager;

/// Plays the changes of a move on the tween clock: by start time, then in the order in which they were added.
class TasksQueue : public Object {
public:
    /// Gets every change but the end marker.
    StateListener onStateChangeStart;
    /// Called when the end marker plays.
    CallbackVoid animationEndCallback;

    explicit TasksQueue(UTweenManager& tween) : tween_(tween) {}

    void addStateChange(StateChange change);

    /// Starts the clock for what has been added. Changes added from now on wait for the next call.
    void startTasks();

    /// The start time of the changes that played last, for messages.
    int lastStateDelay() const { return lastStateDelay_; }

private:
    void planList(int delay, std::vector<StateChange> states);
    void taskHasEnded();

    UTweenManager& tween_;
    std::map<int, std::vector<StateChange>> pendingStates_;
    int lastStateDelay_ = 0;
};

} // namespace zovav
