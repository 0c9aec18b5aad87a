#pragma once

#include "match3/engine/AlgorithmHooks.h"
#include "match3/engine/plan/DetonationRecords.h"
#include "match3/engine/steps/CoreStep.h"

namespace zovav {

/// The small operations that all the standard rules share.
class ComboUtils : public CoreStep {
public:
    static constexpr int DetonationTime = 180;
    static constexpr int fastDetonationTime = 100;

    using CoreStep::CoreStep;

    /// The answer of a plain fruit: its neighbours are hit at `delay`, and one layer below it goes.
    static FruitDetonationResult createFruitNormalResult(int delay) { return {true, true, delay, 0}; }
    /// Plans the burst of a fruit. The cell is the caller's business.
    static void removePointAsNormalFruit(int delay, FigureDetonation& info, Point point, const Fruit& fruit,
                                         const Default_DetonateInfo& detonateInfo = {});

    /// Bursts the cell's fruit whatever it is, then hits the emptied cell.
    void simpleEraseCell(int delay, FigureDetonation& info, Point point);
    /// Flies a large group together into a special fruit of the type.
    void detonateFlyAnimation(int delay, FigureDetonation& info, int fruitType);

    /// A new fruit of the type, with a random colour or direction where it needs one.
    Fruit getRandomFruit(int fruitType);
    /// The normal fruits of the colour that the record has not processed, in board order.
    BoardPoints getFruitsGroupedByColor(int color, const FigureDetonation& info) const;
    /// The same for the colour of the first normal fruit that it has not processed.
    BoardPoints getFruitsGroupedByFirstCaughtColor(const FigureDetonation& info) const;
};

} // namespace zovav
