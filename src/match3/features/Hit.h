#pragma once

#include "framework/util/Point.h"

namespace zovav {

class Cell;
class FigureDetonation;

/// A detonation reaches a cell.
struct Hit {
    int delay;
    FigureDetonation& info;
    Point point;
    Cell& cell;
    /// A fruit burst next to the cell. Otherwise the hit is direct: the cell is in the group, or in a blast.
    bool isNeighbour;
};

} // namespace zovav
