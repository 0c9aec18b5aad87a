#pragma once

#include "match3/engine/board/Cell.h"
#include "match3/engine/board/MultiLayer.h"
#include "match3/engine/board/PointList.h"

#include <memory>
#include <vector>

namespace zovav {

/// The board. Row 0 is at the bottom; row `height` is one extra row of spawn cells above the playable rows.
class Table {
public:
    static constexpr int kMaxSide = 64;

    Table() = default;
    Table(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }

    /// True in the grid, the spawn row included.
    bool contains(Point p) const { return p.x >= 0 && p.y >= 0 && p.x < width_ && p.y <= height_; }
    /// True in the playable rows.
    bool isOnBoard(Point p) const { return contains(p) && p.y < height_; }

    /// The cell, or null outside the grid.
    Cell* getCell(Point p) { return contains(p) ? &cells_[indexOf(p)] : nullptr; }
    const Cell* getCell(Point p) const { return contains(p) ? &cells_[indexOf(p)] : nullptr; }
    /// The cell of a point known to lie in the grid.
    Cell& at(Point p) { return cells_[indexOf(p)]; }
    const Cell& at(Point p) const { return cells_[indexOf(p)]; }

    // Flat indexes, for the steps that keep arrays beside the board.
    int cellCount() const { return width_ * (height_ + 1); }
    int indexOf(Point p) const { return p.x + p.y * width_; }
    Point pointOf(int index) const { return {index % width_, index / width_}; }
    Cell& atIndex(int index) { return cells_[index]; }
    const Cell& atIndex(int index) const { return cells_[index]; }

    /// Left, right, above, below; only points of the playable rows.
    SmallVector<Point, 4> getCellNeighboursPoints(Point p) const {
        SmallVector<Point, 4> neighbours;
        if (p.x > 0) {
            neighbours.push_back({p.x - 1, p.y});
        }
        if (p.x + 1 < width_) {
            neighbours.push_back({p.x + 1, p.y});
        }
        if (p.y + 1 < height_) {
            neighbours.push_back({p.x, p.y + 1});
        }
        if (p.y > 0) {
            neighbours.push_back({p.x, p.y - 1});
        }
        return neighbours;
    }

    /// Calls `fn(cell, point)` in board order: column by column, each from the bottom, without the spawn row.
    template <class Fn>
    void forEach(Fn&& fn) {
        visit(*this, fn);
    }
    template <class Fn>
    void forEach(Fn&& fn) const {
        visit(*this, fn);
    }

    /// The points, in board order, whose cell passes `test(cell)`.
    template <class Test>
    BoardPoints findPoints(Test&& test) const {
        BoardPoints points;
        forEach([&](const Cell& cell, Point point) {
            if (test(cell)) {
                points.push_back(point);
            }
        });
        return points;
    }

    /// Calls `fn(point, cell or null, offset, isMainPoint)` for every cell of a multi-cell piece.
    template <class Fn>
    void forEachMultiCell(Point mainPoint, MultiFruitParts parts, Fn&& fn) {
        for (int column = 0; column < parts.width; ++column) {
            for (int row = 0; row < parts.height; ++row) {
                const Point point{mainPoint.x + column, mainPoint.y + row};
                fn(point, getCell(point), Point{column, row}, column == 0 && row == 0);
            }
        }
    }

    /// Makes a multi-cell piece and lays it on those of its points that lie on the board.
    MultiLayer& addMultiLayer(int layerId, const PointList& points, int layers);

    /// The colour of the last normal fruit spawned into the column; 0 outside the board.
    int getLastSpawnedColor(int column) const;
    void setLastSpawnedColor(int column, int color);

    /// The copy that simulations play on. It is knowingly inexact: every covered cell gets a multi-cell piece of
    /// its own, and `emptyStart`, `smoothlyAppearing` and `isCellContentHidden` are cleared.
    Table clone() const;
    /// The same copy, reusing the target's storage.
    void cloneInto(Table& target) const;

private:
    template <class Self, class Fn>
    static void visit(Self& self, Fn& fn) {
        for (int x = 0; x < self.width_; ++x) {
            for (int y = 0; y < self.height_; ++y) {
                fn(self.cells_[x + y * self.width_], Point{x, y});
            }
        }
    }

    int width_ = 0;
    int height_ = 0;
    std::vector<Cell> cells_;
    std::vector<int> lastSpawnedColors_;
    std::vector<std::unique_ptr<MultiLayer>> multiLayers_;
};

} // namespace zovav
