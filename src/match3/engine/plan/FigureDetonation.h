#pragma once

#include "match3/engine/board/Figure.h"
#include "match3/engine/board/Table.h"
#include "match3/engine/plan/StateChange.h"

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace zovav {

class Algorithm;

/// One detonation while it is calculated: what it has reached, and the state changes it has planned.
/// `Core_CalculateDetonation::sendToAnimation` completes it.
class FigureDetonation {
public:
    const int detonationId; ///< Unique in its game, from 1.
    const Figure figure;
    const Point clickPoint;
    int figureScore = 0;
    /// Blasts give the figure's own fruits their times: it is a combination of bombs and lines.
    bool isSpecialFigureBombLineMode = false;
    /// The plan also waits until the cells above the detonated ones have come to rest.
    bool waitUntilMovedownDoneBeforeDetonation = false;
    /// Special fruits that go off in short form and reach nothing.
    SmallVector<int, 8> fastDetonationIds;
    /// The special fruit that a large group leaves behind.
    std::optional<FruitPoint> replacement;

    FigureDetonation(Algorithm& algorithm, const Figure& figure, Point clickPoint);
    static FigureDetonation createFromPoint(Algorithm& algorithm, Point point);
    /// A record that is tied to no cell.
    static FigureDetonation createEmpty(Algorithm& algorithm);

    bool isMainFigureColor(int color) const { return color == figure.mainColor; }
    /// Where a large group leaves its special fruit.
    Point lowestFigurePoint() const { return Figure::findLowestPoint(figure.points(), clickPoint); }
    std::optional<Fruit> getReplacementFruit(Point point) const;
    void addFigureScore(int score) { figureScore += score; }

    /// Processed points have taken their direct hit.
    bool isProcessed(Point point) const { return marksOf(point).processed; }
    void markProcessed(Point point) { marksOf(point).processed = true; }
    /// Processed neighbours have answered a hit and take no further one on their layers.
    bool isNeighbourProcessed(Point point) const { return marksOf(point).neighbourProcessed; }
    void markNeighbourProcessed(Point point) { marksOf(point).neighbourProcessed = true; }

    /// Reserves the points that have no owner yet for a new blast, and returns its lock.
    int lockExpansionPoints(std::span<const Point> points);
    /// True if a blast other than `lockId` owns the point.
    bool isPointLocked(Point point, int lockId = 0) const {
        const int owner = marksOf(point).lock;
        return owner != 0 && owner != lockId;
    }

    /// The points that wait for a neighbour hit, in the order in which they were reached.
    const BoardPoints& nearbyPoints() const { return nearbyPoints_; }
    int getNearbyDelay(Point point) const { return marksOf(point).nearbyDelay; }
    /// A neighbour keeps its earliest delay.
    void setNearbyDelayPoint(Point point, int delay);

    /// False during a simulation, when planned changes are dropped.
    bool isRecording() const { return isRecording_; }

    /// Plans a change at a point. Costs nothing during a simulation.
    template <class Argument = std::any>
    void plan(int state, Point point, int duration, int startTime, int textureId = 0, Argument&& argument = {},
              bool isBlockingTask = true) {
        if (isRecording_) {
            addAnimationAction(point, StateChange::create(state, point, duration, startTime, textureId,
                                                          std::forward<Argument>(argument), isBlockingTask));
        }
    }
    /// Plans a change and files it under `point`, which decides its place in the plan.
    void addAnimationAction(Point point, StateChange change);

    /// The points that have changes filed under them, in the order in which they got their first.
    const BoardPoints& animatedPoints() const { return animatedPoints_; }
    /// The first change filed under the point, or null.
    const StateChange* findFirstAction(Point point) const;
    /// Takes all changes out, point by point.
    std::vector<StateChange> takeAllAnimationTasks();

private:
    static constexpr int kNotNearby = 90'000'000;

    struct Marks {
        int nearbyDelay = kNotNearby;
        std::uint16_t lock = 0;
        bool processed = false;
        bool neighbourProcessed = false;
    };

    struct FiledChange {
        std::size_t pointRank;
        StateChange change;
    };

    // Points outside the grid share one spare entry; no rule acts there.
    int slotOf(Point point) const { return table_.contains(point) ? table_.indexOf(point) : table_.cellCount(); }
    Marks& marksOf(Point point) { return marks_[slotOf(point)]; }
    const Marks& marksOf(Point point) const { return marks_[slotOf(point)]; }

    const Table& table_;
    bool isRecording_;
    int nextExpansionId_ = 1;
    SmallVector<Marks, 128> marks_;
    BoardPoints nearbyPoints_;
    BoardPoints animatedPoints_;
    std::vector<FiledChange> changes_;
};

} // namespace zovav
