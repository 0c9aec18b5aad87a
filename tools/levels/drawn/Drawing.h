#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "framework/util/Point.h"

namespace zovav::levels {

/// One paragraph of a design file: lines of words, then the rows of a grid. Lines that start with "//" are comments.
struct Drawing {
    using Line = std::vector<std::string>;

    std::string place; ///< As "file:line", for errors.
    std::vector<Line> lines;
    std::vector<std::string> rows;

    /// The words after `keyword` on the first line that starts with it.
    Line wordsAfter(std::string_view keyword) const;
    /// Those words as one text.
    std::string textAfter(std::string_view keyword) const;

    int width() const { return static_cast<int>(rows.front().size()); }
    int height() const { return static_cast<int>(rows.size()); }
    /// Rows count from the bottom, as on the board. Outside the grid is a hole.
    char at(Point point) const;

    [[noreturn]] void fail(std::string_view message) const;
};

constexpr char kHole = '#';
constexpr char kPlainCell = '.';

/// Throws for a paragraph without a rectangular grid.
std::vector<Drawing> parseDrawings(std::string_view text, std::string_view fileName);
std::vector<Drawing> readDrawings(const std::filesystem::path& file);

struct Blueprint;

/// Gives the level the drawing's cells, its spawns ("_") and its portals (from "1" to "5", "2" to "6" and so on).
void traceBoard(const Drawing& drawing, Blueprint& level);
/// Whether `traceBoard` has dealt with all that the symbol says.
bool isBoardSymbol(char symbol);

} // namespace zovav::levels
