#pragma once

#include <string>

namespace zovav {

class Cell;
class Table;

/// A cell in one word. "#" is a hole and "." no fruit. A normal fruit is its colour's initial ("R"); other fruits
/// are their type, with the colour's initial and the direction where they have them ("Super:R", "Line:Vertical",
/// "Shell:Shell2"); the other cells of a giant piece are "part". Each layer adds its kind and count ("R+Jelly2").
std::string describeCell(const Cell& cell);

/// The board as a grid of such words, top row first, with its coordinates.
std::string describeBoard(const Table& table);

} // namespace zovav
