#pragma once

#include "match3/engine/board/PointList.h"

namespace zovav {

enum class FigureType { NormalFruits = 0, SpecialFruits = 1 };

/// A group of connected cells, in the order in which they were added.
class Figure {
public:
    int mainColor = 0;
    FigureType figureType = FigureType::NormalFruits;

    /// A colourless figure of one point.
    static Figure createFromPoint(Point point);

    /// Adds a point with the type of its fruit; a point that is already there changes nothing.
    void addPoint(Point point, int type);
    /// The same for a point known to be new.
    void appendPoint(Point point, int type) {
        points_.push_back(point);
        types_.push_back(type);
    }

    const PointList& points() const { return points_; }
    int size() const { return static_cast<int>(points_.size()); }
    bool contains(Point point) const { return points_.contains(point); }
    bool isMultiplePoint() const { return size() > 1; }
    bool isSpecial() const { return figureType == FigureType::SpecialFruits; }

    /// The first point, or (0, 0) without any.
    Point getFigureCenter() const { return points_.empty() ? Point{0, 0} : points_.front(); }
    /// The last of the points that is met going straight down from `from` without a gap.
    static Point findLowestPoint(const PointList& points, Point from);

    /// The points whose fruit has the type.
    PointList typePoints(int type) const;
    int countFruitsWithType(int type) const;
    bool hasFruitsWithType(int type) const { return types_.contains(type); }
    /// True for exactly that many.
    bool hasFruitsWithType(int type, int quantity) const { return countFruitsWithType(type) == quantity; }

private:
    PointList points_;
    SmallVector<int, 16> types_;
};

} // namespace zovav
