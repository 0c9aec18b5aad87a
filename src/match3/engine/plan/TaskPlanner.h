#pragma once

#include "match3/engine/plan/StateChange.h"

#include <span>
#include <vector>

namespace zovav {

class Algorithm;

/// Turns the state changes of a move into a timed plan in which nothing acts on a cell that is still busy.
class TaskPlanner {
public:
    static constexpr int animationEndAfterLast = 50;

    /// Set during simulations: nothing is timed and nothing reaches the presentation.
    bool noAnimationMode = false;

    explicit TaskPlanner(Algorithm& algorithm);

    /// The end of the plan so far.
    int getLastTaskEndTime() const { return lastTaskEndFrame_; }

    /// How long something that would reach the point at `startDelay` must wait for the cell.
    int getMinDelayForPoint(Point point, int startDelay) const;
    int getMinDelayForPoints(std::span<const Point> points, int startDelay) const;
    /// The pause plus the longest wait of any of the changes.
    int getMinStartDelay(std::span<const StateChange> tasks, int pauseBeforeStart) const;
    int getMinStartDelayDictionary(std::span<const PointTimeframe> frames) const;

    /// Shifts the changes by the delay, books their cells and moves them to the presentation.
    void addTasksWithDelayAsLastTimeframe(int startDelay, std::span<StateChange> tasks);
    void addTaskWithDelayAsLastTimeframe(int startDelay, StateChange task);
    /// The same for a change that occupies several cells, each for a frame of its own.
    void addTaskWidthDelayAndCustomTimeframes(int startDelay, StateChange task, std::span<const PointTimeframe> frames);

    /// Ends the plan with its marker, has it played, and starts the next plan at 0.
    void startAnimation();

private:
    void applyLastTimeframe(Point point, int end, bool isBlockingTask);
    int slotOf(Point point) const;

    Algorithm& algorithm_;
    int lastTaskEndFrame_ = 0;
    std::vector<int> cellsWait_;
};

} // namespace zovav
