#pragma once

#include "match3/engine/steps/CoreStep.h"
#include "match3/engine/steps/FallPaths.h"

#include <optional>
#include <span>
#include <vector>

namespace zovav {

/// Gravity: every piece falls as far as it can, over holes and through portals, and spawn cells refill the board.
class Core_FallDown : public CoreStep {
public:
    explicit Core_FallDown(VevidOrare3Core& core);

    /// One step over the whole board. Returns the number of movements planned.
    int fallDown();
    /// The longest wait of any cell from which pieces can fall onto the points.
    int getDelayOverPoints(std::span<const Point> points, int pauseBeforeStart) const;

private:
    /// Where a fall ends, and after how many cells.
    struct Landing {
        int cell;
        int steps;
    };

    int fallFromLevel(std::span<const int> level);
    bool spawnFruit(int from);
    bool dropFruit(int from);
    bool dropMultiFruit(int from);

    bool canLeave(int cell) const;
    bool canMultiFruitLeave(int cell, const MultiFruitParts& parts) const;
    bool isFootprintFree(int cell, const MultiFruitParts& parts) const;
    bool isOnOpenCycle(int from) const;
    bool hasCircledTooLong(int from);
    std::optional<Landing> findLanding(int from, const MultiFruitParts* parts);
    void reportCycle(int cell);

    /// `raise` is how far above its spawn cell a new fruit starts.
    void planMovement(int from, Landing landing, const Fruit& fruit, int raise);

    FallPaths paths_;
    std::vector<int> newFruitY_; ///< Per column, the fruits spawned in this step.
    int cycleMovements_ = 0;     ///< Falls round a portal cycle since the board was last at rest.
    bool isCycleReported_ = false;
};

} // namespace zovav
