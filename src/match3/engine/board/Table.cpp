/*
 * Sets up the board, lays multi-cell pieces on it and copies it for simulations. Cells refer to
 * pieces by plain pointer while the table owns each through a `unique_ptr`, so a piece keeps its
 * address when the owning vector grows.
 */
#include "match3/engine/board/Table.h"

namespace zovav {

static_assert(std::is_trivially_copyable_v<Cell>, "Every simulated move copies the whole board");

// `cellCount()` reads `width_` and `height_`, so both must stay declared before `cells_`. An 8 by
// 9 board gets 80 cells, 8 of them in the spawn row.
Table::Table(int width, int height)
    : width_(width), height_(height), cells_(cellCount()), lastSpawnedColors_(width, StandartFruitColor::Special) {}

MultiLayer& Table::addMultiLayer(int layerId, const PointList& points, int layers) {
    MultiLayer& piece = *multiLayers_.emplace_back(std::make_unique<MultiLayer>());
    piece.id = static_cast<int>(multiLayers_.size());
    piece.points = points;
    piece.layers = layers;
    for (Point point : points) {
        if (isOnBoard(point)) {
            at(point).setMultiLayer(layerId, piece);
        }
    }
    return piece;
}

int Table::getLastSpawnedColor(int column) const {
    return column >= 0 && column < width_ ? lastSpawnedColors_[column] : StandartFruitColor::Special;
}

void Table::setLastSpawnedColor(int column, int color) {
    if (column >= 0 && column < width_) {
        lastSpawnedColors_[column] = color;
    }
}

Table Table::clone() const {
    Table copy;
    cloneInto(copy);
    return copy;
}

void Table::cloneInto(Table& target) const {
    target.width_ = width_;
    target.height_ = height_;
    target.cells_ = cells_;
    target.lastSpawnedColors_ = lastSpawnedColors_;

    // Pieces already in the target are reused in turn, and new ones are made only when they run
    // out. A piece over four cells takes four of them.
    std::size_t usedPieces = 0;
    for (Cell& cell : target.cells_) {
        cell.emptyStart = false;
        cell.smoothlyAppearing = false;
        cell.isCellContentHidden = false;
        for (int i = 0; i < cell.multiLayerKinds_; ++i) {
            if (usedPieces == target.multiLayers_.size()) {
                target.multiLayers_.push_back(std::make_unique<MultiLayer>());
            }
            MultiLayer& ownPiece = *target.multiLayers_[usedPieces++];
            // The copied cell still points at the source table's piece here, so the content must
            // be taken before the pointer is replaced.
            ownPiece = *cell.multiLayers_[i];
            cell.multiLayers_[i] = &ownPiece;
        }
    }
}

} // namespace zovav
