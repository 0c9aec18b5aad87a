#pragma once

namespace zovav {

/// The part of the board's picture in which a sprite is drawn.
enum class DrawZone { Default = 0, FruitZone = 1, ScoreZone = 2, UnderZone = 3 };

/// The width, in fruit widths, of a picture that fills one cell.
inline constexpr float kCellScale = 256.0f / 206.0f;

} // namespace zovav
