#pragma once

#include "framework/util/Point.h"
#include "match3/engine/board/SmallVector.h"

namespace zovav {

/// The cells of one group or piece.
using PointList = SmallVector<Point, 16>;

/// A scratch list with room for every cell of a usual board.
using BoardPoints = SmallVector<Point, 100>;

} // namespace zovav
