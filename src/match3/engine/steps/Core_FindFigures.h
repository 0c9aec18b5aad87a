#pragma once

#include "match3/engine/board/Figure.h"
#include "match3/engine/steps/CoreStep.h"

#include <optional>
#include <span>
#include <vector>

namespace zovav {

/// Finds what can be tapped: special fruits that touch, and two or more touching fruits of one colour.
class Core_FindFigures : public CoreStep {
public:
    explicit Core_FindFigures(VevidOrare3Core& core);

    /// Special figures first, then the others, each in board order. Valid until the next call.
    std::span<const Figure> findFigures();
    /// The figure of `findFigures` that holds the point.
    std::optional<Figure> findFigureAt(Point point);

private:
    /// Cells with equal keys join; 0 joins nothing.
    using Key = signed char;

    int slotOf(Point point) const { return (point.x + 1) * stride_ + point.y + 1; }
    bool readKeys();
    bool hasEqualNeighbour(int slot) const;
    void collect(Figure& figure, Point start);
    void grow(Figure& figure, Point point, Key key);

    int stride_;
    std::vector<Key> keys_; ///< Column by column, with a blank frame that saves bounds checks.
    std::vector<Figure> figures_;
};

} // namespace zovav
