#pragma once

#include "framework/util/Point.h"
#include "match3/engine/steps/CoreStep.h"

namespace zovav {

class FigureDetonation;
struct AimPart;

/// Counts what a move collects, and swaps finished aims for pending ones.
class Core_Aims : public CoreStep {
public:
    static constexpr int AimAppearTime = 600;
    static constexpr int AimDisappearTime = 600;
    static constexpr int AimDelay = 150;

    using CoreStep::CoreStep;

    void onAimIsCollected(int delay, FigureDetonation& info, Point point, int taskType, int taskTag = 0) {
        updateAim(-1, delay, info, point, taskType, taskTag, true);
    }
    /// A blocker that is an aim has spread.
    void onAimIsCreated(int delay, FigureDetonation& info, Point point, int taskType, int taskTag = 0) {
        updateAim(1, delay, info, point, taskType, taskTag, false);
    }
    /// Changes the active aim that wants the item, or else offers it to the custom aim processors.
    void updateAim(int diff, int delay, FigureDetonation& info, Point point, int taskType, int taskTag,
                   bool isAnimated);

    /// The first unfinished active aim of the type, or null. Tag 0 matches any aim.
    AimPart* getRemainingAim(int taskType, int taskTag = 0) const;
    bool hasRemainingAim(int taskType, int taskTag = 0) const { return getRemainingAim(taskType, taskTag) != nullptr; }

    /// Milliseconds for an item to fly from the point to the aims panel.
    int getFlyDuration(Point point) const;

    /// The core's second before-animation hook: hides finished aims and shows the next ones, from `delay` on.
    void hookBeforeAnimationStart(int delay);

private:
    static constexpr int FlyDuration_Base = 300;
    static constexpr int FlyDuration_OneY = 33;
};

/// Counts the super fruits that the player made, which a timed event rewards.
class Core_FruitCounter {
public:
    void countSuperFruitsByLevel() { ++superFruitsCollectedByLevel_; }
    int superFruitsCollectedByLevel() const { return superFruitsCollectedByLevel_; }

private:
    int superFruitsCollectedByLevel_ = 0;
};

} // namespace zovav
