/*
 * Stores a figure as two parallel lists, where the same index gives a point and its fruit's type,
 * so both must grow together.
 */
#include "match3/engine/board/Figure.h"

#include "match3/engine/board/FruitIds.h"

namespace zovav {

Figure Figure::createFromPoint(Point point) {
    Figure figure;
    figure.appendPoint(point, FruitType::None);
    return figure;
}

void Figure::addPoint(Point point, int type) {
    if (!contains(point)) {
        appendPoint(point, type);
    }
}

Point Figure::findLowestPoint(const PointList& points, Point from) {
    Point lowest = from;
    // Down means smaller y. From (2, 5) with (2, 4) and (2, 2) present, the walk ends at (2, 4),
    // as (2, 3) is missing.
    while (points.contains({lowest.x, lowest.y - 1})) {
        --lowest.y;
    }
    return lowest;
}

PointList Figure::typePoints(int type) const {
    PointList points;
    for (std::size_t i = 0; i < points_.size(); ++i) {
        if (types_[i] == type) {
            points.push_back(points_[i]);
        }
    }
    return points;
}

int Figure::countFruitsWithType(int type) const {
    return static_cast<int>(std::ranges::count(types_, type));
}

} // namespace zovav
