#pragma once

#include "match3/engine/AlgorithmHooks.h"
#include "match3/engine/steps/CoreStep.h"

namespace zovav {

class ComboUtils;

/// Super fruits, which clear every normal fruit of their colour.
class Default_SuperFruit : public CoreStep {
public:
    /// The size from which a group leaves one.
    static constexpr int MinPointsNumber = 9;
    static constexpr int SuperFruitAnimationDuration = 1800;
    /// From a ray's start until it reaches its target.
    static constexpr int kRayArrival = 360;

    Default_SuperFruit(VevidOrare3Core& core, ComboUtils& comboUtils) : CoreStep(core), comboUtils_(comboUtils) {}

    FruitDetonationResult superFruit(int delay, FigureDetonation& info, Point point, Cell& cell);

    /// The scale of the ray's picture that makes it reach from the super fruit to a position, in cells.
    static float getSuperRayScale(Point superPoint, glm::vec2 position);

private:
    void hitLayerPoint(int delay, FigureDetonation& info, Point point, const Fruit& superFruit,
                       const SuperFruitDetonationInfo& superInfo);

    ComboUtils& comboUtils_;
};

} // namespace zovav
