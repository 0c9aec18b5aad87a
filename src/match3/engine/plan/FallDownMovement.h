#pragma once

#include "match3/engine/board/Fruit.h"
#include "match3/engine/board/PointList.h"
#include "match3/engine/plan/StateChange.h"

#include <optional>
#include <vector>

namespace zovav {

/// The whole fall of one piece. Times are milliseconds from the start of the movement.
struct FallDownMovement {
    /// The path in straight pieces; each after the first begins with the last point of the one before.
    std::vector<PointList> segments;
    SmallVector<Timeframe, 2> segmentsTiming;
    /// The indexes of the segments that end at a portal's entrance.
    SmallVector<int, 2> portalSegment;
    /// When each cell that the piece touches is busy.
    SmallVector<PointTimeframe, 12> pointDelays;
    /// It has `multiFruitParts` when a multi-cell piece falls.
    Fruit moveFruit;
    /// The fruit is created at `startPoint` as the movement starts.
    bool isNewFruit = false;
    /// The new fruit grows in at its path's second point instead of sliding in.
    bool smoothlyAppearing = false;
    Point startPoint;
    Point finalPoint;
    Timeframe fullTime;

    /// Stores a frame for the point, or widens the one it has.
    void addPointTimeframe(Point point, Timeframe frame);
};

/// The law of falling: free fall for five cells, then a constant speed.
struct FallTiming {
    static constexpr float ACCELERATION = 80.0f; ///< Cells per second squared.
    /// The height up to which a piece falls freely.
    static constexpr int MAX_LEVEL = 5;
    static constexpr int FinishFallingTime = 80; ///< The landing bounce.
    static constexpr int PortalScaleTime = 100;  ///< Shrinking into a portal, and growing out of one.
    static constexpr int DelayBeforeNextAnimation = 36;

    /// Milliseconds of free fall over that many cells.
    static int getFallDuration(float height);
    /// Milliseconds to fall that many cells from rest.
    static int getFallDurationCached(int height);
    /// Fills `pointDelays`, `segmentsTiming` and `fullTime` from the path.
    static void assignTiming(FallDownMovement& movement);
};

} // namespace zovav
