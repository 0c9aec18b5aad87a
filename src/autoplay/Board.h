#pragma once

#include <optional>
#include <string_view>

#include <glm/vec2.hpp>

#include "framework/util/Point.h"

namespace zovav {

class LevelScene;
class VevidOrare3Core;

/// The level being played, as a player sees its board.
namespace Board {

/// The button that moves a level's tutorial on.
constexpr std::string_view kTutorialContinue = "tutorialContent/continueButton";
constexpr std::string_view kTutorialSkip = "tutorialContent/skipButton";

/// The level scene once its game is there, or null.
LevelScene* level();

/// The board takes a tap, and nothing lies over it.
bool takesTaps();

bool isWon();

/// The lose pop-up has come.
bool isLost();

using MoveChooser = Point (*)(VevidOrare3Core&);

/// The move that does least: the smallest group, rather than a special piece.
Point chooseSmallestGroup(VevidOrare3Core& game);

/// The solver's move, or the smallest group where it finds none.
Point chooseBest(VevidOrare3Core& game);

/// What the next move is while the board takes taps: the tutorial's button, or its skip button where it allows no
/// cell, or a cell.
struct Move {
    /// A button to tap by name once it is at rest; empty for a cell.
    std::string_view button;
    Point cell;
};

Move nextMove(LevelScene& scene, MoveChooser choose);

/// The middle of a cell, in the stage's units.
glm::vec2 cellCenter(LevelScene& scene, Point cell);

} // namespace Board
} // namespace zovav
