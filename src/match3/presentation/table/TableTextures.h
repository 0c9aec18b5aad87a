#pragma once

#include "stage/draw/Rect.h"

namespace zovav {

/// A piece of the tile atlas, which is five cells of 100 pixels each way with y up.
struct TablePiece {
    static constexpr float TextureSize = 500;
    static constexpr float Cell = 100;

    /// Where it lies in a cell, in hundredths; it lies in the same place of its atlas cell.
    Rect cellRect;
    glm::vec2 atlasCell;
    /// Pixels left out all round, so that filtering does not reach the next tile.
    float inset = 0;

    Rect textureRect() const {
        return {cellRect.min + atlasCell * Cell + inset, cellRect.max + atlasCell * Cell - inset};
    }
};

/// The layout of the tile atlases. A direction is -1, 0 or 1 on each axis.
struct TableTextures {
    /// The side of a corner piece.
    static constexpr float Angle = 44;

    static TablePiece activeOdd() { return wholeCell({1, 1}); }
    static TablePiece activeEven() { return wholeCell({2, 1}); }
    static TablePiece tutorialFill() { return wholeCell({0, 0}); }

    // The frame is drawn in the cells next to the board. The atlas shows it around a block of three by three cells
    // with a hole in the middle.

    /// The middle of the side that faces a playable cell, or the corner between two such sides.
    static TablePiece innerBorder(glm::ivec2 towards) { return {part(towards), kCenter}; }

    /// The corner that touches a playable cell only diagonally.
    static TablePiece outerAngle(glm::ivec2 corner) { return {part(corner), kCenter - 2.0f * glm::vec2(corner)}; }

    /// A corner of the one side that faces a playable cell. The frame runs on past the corner, or turns away there.
    static TablePiece sideBorder(glm::ivec2 corner, glm::ivec2 side, bool runsOn) {
        const glm::vec2 along = runsOn ? glm::vec2(0) : glm::vec2(corner - side);
        return {part(corner), kCenter - 2.0f * glm::vec2(side) + along};
    }

private:
    static constexpr glm::vec2 kCenter{2, 2};

    static TablePiece wholeCell(glm::vec2 atlasCell) { return {{{0, 0}, glm::vec2(TablePiece::Cell)}, atlasCell, 1}; }

    /// One of the nine parts of a cell.
    static Rect part(glm::ivec2 direction) {
        constexpr float kCuts[] = {0, Angle, TablePiece::Cell - Angle, TablePiece::Cell};
        return {{kCuts[direction.x + 1], kCuts[direction.y + 1]}, {kCuts[direction.x + 2], kCuts[direction.y + 2]}};
    }
};

} // namespace zovav
