/*
 * Builds the tap that a tutorial shows from a list of cells and an index into that list.
 */
#include "match3/engine/board/GameMove.h"

#include "match3/engine/board/FruitIds.h"

namespace zovav {

GameMove GameMove::createTutorialGameMove(std::span<const Point> figurePoints, int clickPosition,
                                          std::vector<Point> highlight) {
    Figure figure;
    for (Point point : figurePoints) {
        figure.addPoint(point, FruitType::None);
    }
    // With three points, positions 0 to 2 pick a point, while -1 or 3 falls back to the figure's
    // centre.
    const bool hasPosition = clickPosition >= 0 && clickPosition < std::ssize(figurePoints);
    GameMove move(hasPosition ? figurePoints[clickPosition] : figure.getFigureCenter(), figure);
    move.highlight = std::move(highlight);
    return move;
}

} // namespace zovav
