#pragma once

#include "match3/engine/board/Figure.h"

#include <span>
#include <vector>

namespace zovav {

/// A tap that the player could make: for hints, tutorials and the solver.
struct GameMove {
    Point clickPoint;
    PointList detonate;           ///< The figure that the tap removes.
    std::vector<Point> highlight; ///< Further cells that a tutorial shows with it.
    bool combo = false;           ///< The figure is made of special fruits.
    bool showArrow = false;
    float scoreFloat = 0.0f; ///< The solver's rating.

    GameMove() = default;
    GameMove(Point clickPoint, const Figure& figure)
        : clickPoint(clickPoint), detonate(figure.points()), combo(figure.isSpecial()) {}

    int detonateCount() const { return static_cast<int>(detonate.size()); }

    /// Taps `figurePoints[clickPosition]`, or the first point when there is no such position.
    static GameMove createTutorialGameMove(std::span<const Point> figurePoints, int clickPosition,
                                           std::vector<Point> highlight = {});
};

} // namespace zovav
