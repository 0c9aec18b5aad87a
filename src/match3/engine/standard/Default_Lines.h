#pragma once

#include "match3/engine/AlgorithmHooks.h"
#include "match3/engine/plan/DetonationRecords.h"
#include "match3/engine/steps/CoreStep.h"

namespace zovav {

/// Line fruits, which clear a row or a column.
class Default_Lines : public CoreStep {
public:
    /// The size from which a group leaves one.
    static constexpr int MinPointsNumber = 5;

    using CoreStep::CoreStep;

    FruitDetonationResult lineFruit(int delay, FigureDetonation& info, Point point, Cell& cell);
    /// Starts a line that has no fruit, if there is a cell at `center`.
    void addLineSplashIfCan(int delay, FigureDetonation& info, Point center, const LineDetonationInfo& lineInfo);
    /// Clears the point's row and column.
    void applyLineBooster(Point point);

private:
    static constexpr int DetonateLineScore = 1;

    void createLineEffect(int delay, FigureDetonation& info, Point point, int textureId,
                          const LineDetonationInfo& lineInfo);
};

} // namespace zovav
