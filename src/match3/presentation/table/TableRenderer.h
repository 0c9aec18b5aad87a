#pragma once

#include <span>
#include <vector>

#include "framework/util/Point.h"
#include "platform/media/Gpu.h"
#include "stage/widgets/Widget.h"

namespace zovav {

class BasicAnimation;
class Table;
struct Sprite;
struct TablePiece;

/// Draws, from one atlas of tiles, either the board's chequer and frame or a tutorial's shade with cells left open.
class TableRenderer : public Widget {
public:
    /// The board, with its bottom left corner at the node's origin. Without `holesInside` holes look like cells.
    void createNormalTable(const Table& table, int cellWidth, bool holesInside);

    /// Shades the whole screen except those cells of the director's board, wherever that board is drawn.
    void createInvertedTable(std::span<const Point> showPoints, const BasicAnimation& animation);
    /// The same, also leaving a booster's button open if there is one.
    void createInvertedTableForBoosterUsage(std::span<const Point> showPoints, const BasicAnimation& animation,
                                            Node* boosterSprite);

    /// Four vertices for each tile, in the board's space.
    std::span<const Vertex> vertices() const { return vertices_; }

    void draw(DrawList& list, const Affine& toWorld, Color tint) override;

protected:
    /// Attribute: `tilesSprite`, the atlas.
    void configure(Attributes& attributes) override;

private:
    void drawFrame(const Table& table, Point cell);
    void drawBorder(const TablePiece& piece, Point cell);
    void drawMargins(DrawList& list, const Node& board, Color tint) const;
    Rect spriteDrawingUVs(const TablePiece& piece) const;

    const Sprite* tiles_ = nullptr;
    std::vector<Vertex> vertices_;
    int cellWidth_ = 0;

    // Only for a shade.
    Handle<Node> shadedBoard_;
    Handle<Node> openButton_;
};

} // namespace zovav
