#pragma once

#include <string>
#include <string_view>

#include "stage/draw/Color.h"
#include "stage/draw/Rect.h"

namespace zovav {

class Driver;
class Node;

/// Pictures of motion for the gallery.
namespace FilmStrip {

constexpr Color kBoard = Color::rgb(0x413572);

/// The captioned frame `index` of a sheet of so many columns and rows, counted along the rows from the top left.
Node& addFrame(Node& sheet, int index, glm::ivec2 grid, const std::string& caption, Color board = kBoard);

/// A screen-sized node in front of the whole game, showing the background if one is named.
Node& coverScreen(Driver& driver, std::string_view background = {});

/// Runs the game on, then covers it with eight pictures of `area` taken `interval` seconds apart from `start` on.
void record(Driver& driver, const Rect& area, float start, float interval);

/// Covers the game with a row of poses for each clip of the armature.
void showArmature(Driver& driver, std::string_view armature);

} // namespace FilmStrip

} // namespace zovav
