/*
 * Fits batches of state changes into one timeline, using the time until which each cell is booked.
 * The getMin methods tell how long a batch must wait, and the add methods take that delay, shift
 * the changes, record their end times and hand them to the animation. Both halves share
 * cellsWait_, so a batch must be added before the next one is measured. In noAnimationMode the
 * getMinStartDelay methods return 0 and the add methods do nothing, which leaves the bookings
 * untouched.
 */
#include "match3/engine/plan/TaskPlanner.h"

#include "match3/engine/Algorithm.h"
#include "match3/engine/AnimationInterface.h"
#include "match3/engine/plan/CoreStates.h"

#include <algorithm>

namespace zovav {

namespace {

constexpr int kNoSlot = -1;

} // namespace

TaskPlanner::TaskPlanner(Algorithm& algorithm) : algorithm_(algorithm) {}

int TaskPlanner::getMinDelayForPoint(Point point, int startDelay) const {
    const int slot = slotOf(point);
    // A slot past the end of the list was never booked and counts as free. A cell busy until 300
    // makes an arrival at 120 wait 180, and one at 350 wait 0.
    const int busyUntil = slot != kNoSlot && slot < std::ssize(cellsWait_) ? cellsWait_[slot] : 0;
    return std::max(busyUntil - startDelay, 0);
}

int TaskPlanner::getMinDelayForPoints(std::span<const Point> points, int startDelay) const {
    int delay = 0;
    for (Point point : points) {
        delay = std::max(delay, getMinDelayForPoint(point, startDelay));
    }
    return delay;
}

int TaskPlanner::getMinStartDelay(std::span<const StateChange> tasks, int pauseBeforeStart) const {
    if (noAnimationMode) {
        return 0;
    }
    int delay = 0;
    for (const StateChange& task : tasks) {
        if (!task.noPoint) {
            // One delay serves the whole batch, which keeps its inner timing: waits of 200 and 300
            // with a pause of 50 give 350.
            delay = std::max(delay, getMinDelayForPoint(task.point, task.startTime));
        }
    }
    return pauseBeforeStart + delay;
}

int TaskPlanner::getMinStartDelayDictionary(std::span<const PointTimeframe> frames) const {
    if (noAnimationMode) {
        return 0;
    }
    int delay = 0;
    for (const auto& [point, frame] : frames) {
        delay = std::max(delay, getMinDelayForPoint(point, frame.from));
    }
    return delay;
}

void TaskPlanner::addTasksWithDelayAsLastTimeframe(int startDelay, std::span<StateChange> tasks) {
    if (noAnimationMode) {
        return;
    }
    for (StateChange& task : tasks) {
        // Shifted first, because endTime() below must already be in plan time.
        task.startTime += startDelay;
        if (!task.noPoint) {
            applyLastTimeframe(task.point, task.endTime(), task.isBlockingTask);
        }
        algorithm_.animation().addStateChange(std::move(task));
    }
}

void TaskPlanner::addTaskWithDelayAsLastTimeframe(int startDelay, StateChange task) {
    addTasksWithDelayAsLastTimeframe(startDelay, {&task, 1});
}

void TaskPlanner::addTaskWidthDelayAndCustomTimeframes(int startDelay, StateChange task,
                                                       std::span<const PointTimeframe> frames) {
    if (noAnimationMode) {
        return;
    }
    task.startTime += startDelay;
    for (const auto& [point, frame] : frames) {
        applyLastTimeframe(point, frame.to + startDelay, task.isBlockingTask);
    }
    algorithm_.animation().addStateChange(std::move(task));
}

void TaskPlanner::startAnimation() {
    AnimationInterface& animation = algorithm_.animation();
    animation.addStateChange(
        StateChange::createNoPoint(SystemStates::AnimationEnd, 0, lastTaskEndFrame_ + animationEndAfterLast));
    // Before the plan plays: a headless presentation ends it at once, and its listeners may start the next run.
    lastTaskEndFrame_ = 0;
    cellsWait_.clear();
    animation.startAnimation();
}

void TaskPlanner::applyLastTimeframe(Point point, int end, bool isBlockingTask) {
    lastTaskEndFrame_ = std::max(lastTaskEndFrame_, end);
    const int slot = slotOf(point);
    // A change that does not block still pushes back the end of the plan.
    if (!isBlockingTask || slot == kNoSlot) {
        return;
    }
    // Points above the grid can have slots beyond cellCount(), hence slot + 1; added entries start
    // at 0, which is free.
    if (slot >= std::ssize(cellsWait_)) {
        cellsWait_.resize(std::max(slot + 1, algorithm_.table.cellCount()));
    }
    cellsWait_[slot] = end;
}

int TaskPlanner::slotOf(Point point) const {
    // Rows above the grid count too: new fruits queue up there.
    const Table& table = algorithm_.table;
    return point.x >= 0 && point.x < table.width() && point.y >= 0 ? table.indexOf(point) : kNoSlot;
}

} // namespace zovav
