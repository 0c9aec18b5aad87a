#pragma once

#include "model/Blueprint.h"

namespace zovav::levels {

enum class Fit { Good, TooEasy, TooHard, Stalls };

/// Sets the moves and star scores that give the level the win rate of its place in the campaign, from `fewest` to
/// `most` moves; a hard level may get a few more for safety. A level that cannot have it gets the nearest, and the
/// result says what is wrong.
Fit tune(Blueprint& level, int fewest, int most);

/// Also sets the star scores, which depend on the moves.
void setMoves(Blueprint& level, int moves);

} // namespace zovav::levels
