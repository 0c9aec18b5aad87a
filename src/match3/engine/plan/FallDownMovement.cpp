/*
 * Turns the path of a falling piece into times: when each segment runs and when each touched cell
 * is busy. `assignTiming` walks the segments with a running time and height, takes durations from
 * a table built at start-up, and merges the frames through `addPointTimeframe`. The path, end
 * points, fruit and `isNewFruit` must be set beforehand. It appends to the timing lists, so it
 * runs once per movement.
 */
#include "match3/engine/plan/FallDownMovement.h"

#include "framework/util/Rounding.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace zovav {

namespace {

/// How far a new fruit falls before the next one may appear.
constexpr float kCreationHeight = 0.2f;

struct FallDurations {
    std::array<int, FallTiming::MAX_LEVEL + 1> freeFall{};
    // The sixth cell takes 387 - 354 = 33 ms, and every deeper cell is charged the same.
    int perFurtherCell =
        FallTiming::getFallDuration(FallTiming::MAX_LEVEL + 1) - FallTiming::getFallDuration(FallTiming::MAX_LEVEL);
    int fruitCreation = FallTiming::getFallDuration(kCreationHeight);

    // Must not call `getFallDurationCached`, which reads the object being built here.
    FallDurations() {
        for (int height = 0; height <= FallTiming::MAX_LEVEL; ++height) {
            freeFall[height] = FallTiming::getFallDuration(static_cast<float>(height));
        }
    }
};

const FallDurations kDurations;

// Subtracting totals keeps the speed already gained: the third cell takes 274 - 224 = 50 ms, the
// first 158.
int getFallDurationBetween(int fromHeight, int toHeight) {
    return FallTiming::getFallDurationCached(toHeight) - FallTiming::getFallDurationCached(fromHeight);
}

/// A multi-cell piece also holds the cells that it started on and those that its other columns pass.
void addMultiFruitFrames(FallDownMovement& movement, const MultiFruitParts& parts, Point point, Timeframe frame) {
    const Point start = movement.startPoint;
    for (int column = 0; column < parts.width; ++column) {
        // Row 0 of column 0 is the start point, which gets its frame from the path itself.
        for (int row = column == 0 ? 1 : 0; row < parts.height; ++row) {
            movement.addPointTimeframe(start + Point{column, row}, frame);
        }
    }
    // Falling lowers y, so this picks path points below the start in its own column.
    if (point.x == start.x && point.y >= movement.finalPoint.y && point.y < start.y) {
        for (int column = 1; column < parts.width; ++column) {
            movement.addPointTimeframe(point + Point{column, 0}, frame);
        }
    }
}

} // namespace

void FallDownMovement::addPointTimeframe(Point point, Timeframe frame) {
    const auto known = std::ranges::find(pointDelays, point, &PointTimeframe::point);
    if (known == pointDelays.end()) {
        pointDelays.push_back({point, frame});
    } else {
        // The joint of two segments is visited twice but keeps one entry: {0, 0} and {158, 158}
        // give {0, 158}.
        known->frame = {std::min(known->frame.from, frame.from), std::max(known->frame.to, frame.to)};
    }
}

int FallTiming::getFallDuration(float height) {
    return roundToInt(1000.0f * std::sqrt(2.0f * height / ACCELERATION));
}

int FallTiming::getFallDurationCached(int height) {
    if (height <= MAX_LEVEL) {
        return kDurations.freeFall[std::max(height, 0)];
    }
    // A height of 7 gives 354 + 2 * 33 = 420 ms.
    return kDurations.freeFall.back() + (height - MAX_LEVEL) * kDurations.perFurtherCell;
}

void FallTiming::assignTiming(FallDownMovement& movement) {
    int time = 0;
    int height = 0;
    for (const PointList& segment : movement.segments) {
        const int count = static_cast<int>(segment.size());
        for (int i = 0; i < count; ++i) {
            // A cell is taken as soon as the piece leaves the one above it.
            const int reached = time + getFallDurationBetween(height, height + std::max(i - 1, 0));
            movement.addPointTimeframe(segment[i], {reached, reached});
            if (const std::optional<MultiFruitParts>& parts = movement.moveFruit.multiFruitParts) {
                addMultiFruitFrames(movement, *parts, segment[i], {reached, reached});
            }
        }
        const int end = time + getFallDurationBetween(height, height + count);
        movement.segmentsTiming.push_back({time, end});
        // The height carries over, so a piece leaves a portal at the speed it had on entering.
        height += count;
        time = end;
    }

    movement.fullTime = {0, time + DelayBeforeNextAnimation};
    movement.addPointTimeframe(movement.finalPoint, {time, movement.fullTime.to});
    if (movement.isNewFruit) {
        // The start point got the first frame.
        movement.pointDelays[0].frame.to += kDurations.fruitCreation;
    }
}

} // namespace zovav
