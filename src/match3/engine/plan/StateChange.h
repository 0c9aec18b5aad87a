#pragma once

#include "framework/util/Point.h"

#include <any>
#include <utility>

namespace zovav {

/// One visible thing that happens during a move. Times are milliseconds from the start of the move's plan.
struct StateChange {
    static constexpr float FrameTime = 0.001f;

    int newState = 0;
    Point point{};
    int duration = 0;
    int startTime = 0;
    int textureId = 0; ///< The id of the piece concerned, or 0.
    std::any argument{};
    bool isBlockingTask = true; ///< Later changes of the cell wait for this one.
    bool noPoint = false;       ///< Concerns no cell.
    bool isAccelerationMode = false;
    Point clickPoint{};
    int detonationId = 0;

    static StateChange create(int state, Point point, int duration, int startTime, int textureId = 0,
                              std::any argument = {}, bool isBlockingTask = true) {
        return {state, point, duration, startTime, textureId, std::move(argument), isBlockingTask};
    }

    static StateChange createNoPoint(int state, int duration, int startTime, int textureId = 0, std::any argument = {},
                                     bool isBlockingTask = true) {
        return {state, {}, duration, startTime, textureId, std::move(argument), isBlockingTask, true};
    }

    int endTime() const { return startTime + duration; }
    /// The duration in seconds.
    float durationTime() const { return static_cast<float>(duration) * FrameTime; }
    /// The argument if it is exactly a `T`, else null.
    template <class T>
    const T* argumentAs() const {
        return std::any_cast<T>(&argument);
    }
};

/// When a change occupies a cell.
struct PointTimeframe {
    Point point;
    Timeframe frame;
};

} // namespace zovav
