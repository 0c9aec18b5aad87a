#pragma once

#include "framework/util/Point.h"
#include "match3/engine/steps/CoreStep.h"

#include <span>
#include <vector>

namespace zovav {

/// What to put on a cell.
struct NewFruitTypeInfo {
    bool useOriginalFruitColor = false; ///< Keep the colour of the fruit that is replaced.
    int color = 0;
    int type = 0;
    int lineDirection = 0;
};

/// Flies given special fruits onto random normal fruits.
class Core_FruitPlacement : public CoreStep {
public:
    using CoreStep::CoreStep;

    /// Places them in the next settling pass that finds enough normal fruits.
    void placeSpecialFruitsOnTableAsLastTimeFrame(std::vector<NewFruitTypeInfo> whatToPlace);
    /// The target must hold a fruit.
    void placeNewFruit(int delay, Point targetPoint, const NewFruitTypeInfo& definition);

private:
    static constexpr int DELAY_BETWEEN_FRUITS = 300;
    static constexpr int PLACED_FRUIT_FLY_DURATION = 1200;

    bool tryToPlace(std::span<const NewFruitTypeInfo> whatToPlace);
};

} // namespace zovav
