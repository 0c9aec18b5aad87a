#pragma once

#include "match3/engine/AlgorithmHooks.h"
#include "match3/engine/steps/CoreStep.h"

namespace zovav {

struct Expansion;

/// Bombs, which clear the square around them.
class Default_Bomb : public CoreStep {
public:
    /// The size from which a group leaves one.
    static constexpr int kMinPointsNumber = 7;

    using CoreStep::CoreStep;

    FruitDetonationResult bombFruit(int delay, FigureDetonation& info, Point point, Cell& cell);
    /// Sets off a blast at a point whose fruit is already gone.
    void detonateBombAnimation(int delay, FigureDetonation& info, Point point, int bombRadius, int textureId);

private:
    Expansion expandForBomb(const FigureDetonation& info, Point center, int delay, int radius) const;
};

} // namespace zovav
