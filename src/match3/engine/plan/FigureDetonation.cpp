/*
 * Gathers what one detonation reaches and plans. Marks per cell record hits, blast ownership and
 * neighbour delays, while state changes are filed under points and finally handed over grouped by
 * point. During a simulation the marks still work, but no change is stored.
 */
#include "match3/engine/plan/FigureDetonation.h"

#include "match3/engine/Algorithm.h"

#include <algorithm>

namespace zovav {

// `marks_` has one entry beyond the grid for outside points. The table is held by reference and
// must outlive this record.
FigureDetonation::FigureDetonation(Algorithm& algorithm, const Figure& figure, Point clickPoint)
    : detonationId(algorithm.nextDetonationId()), figure(figure), clickPoint(clickPoint), table_(algorithm.table),
      isRecording_(!algorithm.taskPlanner.noAnimationMode), marks_(table_.cellCount() + 1, Marks{}) {}

FigureDetonation FigureDetonation::createFromPoint(Algorithm& algorithm, Point point) {
    return {algorithm, Figure::createFromPoint(point), point};
}

FigureDetonation FigureDetonation::createEmpty(Algorithm& algorithm) {
    constexpr Point kNowhere{-1000, -1000};
    return createFromPoint(algorithm, kNowhere);
}

std::optional<Fruit> FigureDetonation::getReplacementFruit(Point point) const {
    if (replacement && replacement->point == point) {
        return replacement->fruit;
    }
    return std::nullopt;
}

int FigureDetonation::lockExpansionPoints(std::span<const Point> points) {
    const int lockId = nextExpansionId_++;
    for (Point point : points) {
        // The first blast to reserve a point keeps it; 0 means free, so ids start at 1.
        if (Marks& marks = marksOf(point); marks.lock == 0) {
            marks.lock = static_cast<std::uint16_t>(lockId);
        }
    }
    return lockId;
}

void FigureDetonation::setNearbyDelayPoint(Point point, int delay) {
    int& nearbyDelay = marksOf(point).nearbyDelay;
    // Tested before the minimum is stored, so a point is listed once however often its delay
    // drops.
    if (nearbyDelay == kNotNearby) {
        nearbyPoints_.push_back(point);
    }
    nearbyDelay = std::min(nearbyDelay, delay);
}

void FigureDetonation::addAnimationAction(Point point, StateChange change) {
    if (!isRecording_) {
        return;
    }
    // A point not yet listed gets the rank that the push below gives it.
    const auto rank = static_cast<std::size_t>(std::ranges::find(animatedPoints_, point) - animatedPoints_.begin());
    if (rank == animatedPoints_.size()) {
        animatedPoints_.push_back(point);
    }
    change.detonationId = detonationId;
    changes_.push_back({rank, std::move(change)});
}

// The pointer holds only until another change is filed or the changes are taken.
const StateChange* FigureDetonation::findFirstAction(Point point) const {
    const auto first = std::ranges::find_if(
        changes_, [&](const FiledChange& filed) { return animatedPoints_[filed.pointRank] == point; });
    return first == changes_.end() ? nullptr : &first->change;
}

std::vector<StateChange> FigureDetonation::takeAllAnimationTasks() {
    // Stability keeps the filing order within a point: changes filed under A, B, A come out as A,
    // A, B.
    std::ranges::stable_sort(changes_, {}, &FiledChange::pointRank);
    std::vector<StateChange> tasks;
    tasks.reserve(changes_.size());
    for (FiledChange& filed : changes_) {
        tasks.push_back(std::move(filed.change));
    }
    // `animatedPoints_` stays, so ranks remain valid for changes filed later.
    changes_.clear();
    return tasks;
}

} // namespace zovav
