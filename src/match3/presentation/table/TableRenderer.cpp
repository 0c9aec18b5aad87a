/*
 * Turns a board into textured quads once, when a table is created, and hands that stored list to
 * the draw list on each draw. A normal table lays a chequer tile in each cell that shows and frame
 * pieces in the cells beside them. An inverted table lays a fill tile over each cell that is not
 * to stay open, and draw then adds margins around the board, cut out around the button. Texture
 * coordinates are fixed when a tile is laid, so the atlas has to be configured before a table is
 * created.
 */
#include "match3/presentation/table/TableRenderer.h"

#include <algorithm>

#include "match3/engine/board/Table.h"
#include "match3/presentation/BasicAnimation.h"
#include "match3/presentation/table/TableTextures.h"
#include "stage/draw/Atlas.h"
#include "stage/draw/DrawList.h"
#include "stage/templates/Attributes.h"

namespace zovav {
namespace {

constexpr glm::ivec2 kSides[] = {{0, 1}, {-1, 0}, {0, -1}, {1, 0}};
constexpr glm::ivec2 kCorners[] = {{-1, 1}, {-1, -1}, {1, -1}, {1, 1}};

// A point off the board has no cell and counts as not showable, which lets the frame code ask
// about neighbours beyond the edge.
bool isShowableCell(const Table& table, Point point) {
    const Cell* cell = table.getCell(point);
    return cell && cell->showable;
}

/// What is left of `area` without `hole`: the parts left of, right of, below and above it. Some may be empty.
std::array<Rect, 4> around(const Rect& area, const Rect& hole) {
    const Rect inner = area.intersected(hole);
    if (inner.isEmpty()) {
        return {area};
    }
    // Left and right take the full height, so below and above are only as wide as the hole and no
    // two parts overlap. An area from (0, 0) to (10, 10) with a hole from (4, 4) to (6, 6) gives a
    // part below from (4, 0) to (6, 4).
    return {Rect{area.min, {inner.min.x, area.max.y}}, Rect{{inner.max.x, area.min.y}, area.max},
            Rect{{inner.min.x, area.min.y}, {inner.max.x, inner.min.y}},
            Rect{{inner.min.x, inner.max.y}, {inner.max.x, area.max.y}}};
}

} // namespace

void TableRenderer::configure(Attributes& attributes) {
    Widget::configure(attributes);
    if (std::string name; attributes.read("tilesSprite", name)) {
        tiles_ = Atlas::Instance().get(name);
    }
}

void TableRenderer::createNormalTable(const Table& table, int cellWidth, bool holesInside) {
    vertices_.clear();
    cellWidth_ = cellWidth;
    // One cell further than the board on each side, because the outer frame lies in that ring: a
    // board of 9 by 9 visits 11 by 11 cells.
    for (int column = -1; column <= table.width(); ++column) {
        for (int row = -1; row <= table.height(); ++row) {
            const Point cell{column, row};
            if (isShowableCell(table, cell) || (!holesInside && table.isOnBoard(cell))) {
                drawBorder((column + row) % 2 == 0 ? TableTextures::activeOdd() : TableTextures::activeEven(), cell);
            } else {
                drawFrame(table, cell);
            }
        }
    }
}

// Builds the frame inside one cell from its eight neighbours, up to four side middles and four
// corners. A cell with no showable neighbour gets nothing.
void TableRenderer::drawFrame(const Table& table, Point cell) {
    const auto isSet = [&](glm::ivec2 step) { return isShowableCell(table, cell + Point(step.x, step.y)); };
    for (const glm::ivec2 side : kSides) {
        if (isSet(side)) {
            drawBorder(TableTextures::innerBorder(side), cell);
        }
    }
    for (const glm::ivec2 corner : kCorners) {
        const glm::ivec2 across{corner.x, 0};
        const glm::ivec2 upright{0, corner.y};
        // With both sides set the frame bends inwards, whatever the diagonal cell holds.
        if (isSet(across) && isSet(upright)) {
            drawBorder(TableTextures::innerBorder(corner), cell);
        } else if (isSet(across) || isSet(upright)) {
            // The diagonal cell tells whether the edge goes on. For corner (-1, 1) with the left
            // side set, the atlas cell is (4, 2) if the diagonal is set too, and (4, 3) if the
            // frame turns away.
            drawBorder(TableTextures::sideBorder(corner, isSet(across) ? across : upright, isSet(corner)), cell);
        } else if (isSet(corner)) {
            drawBorder(TableTextures::outerAngle(corner), cell);
        }
    }
}

void TableRenderer::createInvertedTable(std::span<const Point> showPoints, const BasicAnimation& animation) {
    createInvertedTableForBoosterUsage(showPoints, animation, nullptr);
}

void TableRenderer::createInvertedTableForBoosterUsage(std::span<const Point> showPoints,
                                                       const BasicAnimation& animation, Node* boosterSprite) {
    vertices_.clear();
    cellWidth_ = static_cast<int>(animation.cellSize());
    // The tiles are laid in this board's space, so draw uses its transform instead of the shade's
    // own and the shade stays on the cells when the board moves.
    shadedBoard_ = &animation.tableRenderer->node();
    openButton_ = boosterSprite;
    animation.table().forEach([&](const Cell&, Point point) {
        if (std::ranges::find(showPoints, point) == showPoints.end()) {
            drawBorder(TableTextures::tutorialFill(), point);
        }
    });
}

void TableRenderer::drawBorder(const TablePiece& piece, Point cell) {
    // Not rounded: units are not pixels, and only corners that are exactly shared leave no seam.
    const auto place = [&](glm::vec2 corner) {
        // With 80 units to a cell, corner (44, 0) of cell (2, 3) lands at (195.2, 240).
        return (cell.toVector() + corner / TablePiece::Cell) * static_cast<float>(cellWidth_);
    };
    const Rect area{place(piece.cellRect.min), place(piece.cellRect.max)};
    const Rect uv = spriteDrawingUVs(piece);
    for (const glm::vec2 corner : {glm::vec2(0, 0), glm::vec2(0, 1), glm::vec2(1, 1), glm::vec2(1, 0)}) {
        const glm::vec2 position{corner.x > 0 ? area.max.x : area.min.x, corner.y > 0 ? area.max.y : area.min.y};
        vertices_.push_back({position, premultiplied(Color::white()), uv.at(corner)});
    }
}

Rect TableRenderer::spriteDrawingUVs(const TablePiece& piece) const {
    if (!tiles_) {
        return {};
    }
    const Rect pixels = piece.textureRect();
    // The layout is given for 500 pixels, while the atlas may have another size: at 250 units each
    // pixel counts half, so pixel 300 is read at 150.
    const glm::vec2 unitsPerPixel = tiles_->size / TablePiece::TextureSize;
    return {tiles_->uvAt(pixels.min * unitsPerPixel), tiles_->uvAt(pixels.max * unitsPerPixel)};
}

void TableRenderer::draw(DrawList& list, const Affine& toWorld, Color tint) {
    if (!tiles_) {
        return;
    }
    const Node* board = shadedBoard_.get();
    list.addQuads(tiles_->texture.get(), vertices_, board ? board->worldTransform() : toWorld, tint * color());
    if (board) {
        drawMargins(list, *board, tint * color());
    }
}

// Works in world space: the clip area less the board's rectangle, then each remaining part less
// the button's. Only the margins are cut for the button, not the tiles over the board.
void TableRenderer::drawMargins(DrawList& list, const Node& board, Color tint) const {
    const Rect uv = spriteDrawingUVs(TableTextures::tutorialFill());
    for (const Rect& margin : around(list.clip(), board.worldRect())) {
        for (const Rect& part : around(margin, openButton_ ? openButton_->worldRect() : Rect())) {
            if (!part.isEmpty()) {
                list.addRect(tiles_->texture.get(), part, uv, {}, premultiplied(tint));
            }
        }
    }
}

} // namespace zovav
