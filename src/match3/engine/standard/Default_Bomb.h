#pragma once

#include "match3/engine/AlgorithmHooks.h"
#include "match3/engine/steps/CoreStep.h"

namespace zovav {

struct Expansion;

/// Bombs, which clear the square around them.
class Default_Bomb : public CoreStep {
public:
    /// The size from which a group leaves one.
    static constexpr int MinPointsNumber = 7;

    using CoreStep::CoreStep;

    FruitDetonationResult bombFruit(int delay, FigureDetonation& info, Point point, Cell& cell);
    /// Sets off a blast at a point whose fruit is already gone.
    void detonateBombAnimation(int delay, FigureDetonation& info, Point point, int bombRadius, int textureId);

private:
    static constexpr int DetonateBombScore = 1;
    static constexpr int DELAY_FOR_ONE_CIRCLE_BOMB = 700;
    /// When a bomb among the further fruits of a tapped combination goes off.
    // NOLINTNEXTLINE(bugprone-reserved-identifier): the name the rules give it
    static constexpr int DELAY_FOR_NEIGHBOUR__BOMB = 900;
    /// A bomb in the blast starts to swell this much before the blast arrives.
    static constexpr int DETONATE_NEIGHBOUR_BOMB_DELTA_TIME = 462;

    Expansion expandForBomb(const FigureDetonation& info, Point center, int delay, int radius) const;
};

} // namespace zovav
