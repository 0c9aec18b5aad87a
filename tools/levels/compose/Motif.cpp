/*
 * Reads motifs from drawings and cuts them to fit board shapes. The constructor turns each line
 * with an equals sign into a part, and rejects unknown families and letters that no part explains.
 * fitInto then checks symmetry and width, drops plain rows, narrows the rest, punches the shape's
 * holes and counts what is left. It returns a new drawing or nothing, and leaves the motif as it
 * was.
 */
#include "compose/Motif.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

namespace zovav::levels {

namespace {

constexpr std::string_view kNoKind = "none";
/// The share of a part that a shape may cut off.
constexpr double kMostLost = 0.26;

int countCells(const Drawing& drawing, const std::function<bool(char)>& test) {
    int count = 0;
    for (const std::string& row : drawing.rows) {
        count += static_cast<int>(std::ranges::count_if(row, test));
    }
    return count;
}

/// The numbers of portals do not count.
bool isSymmetric(const Drawing& drawing) {
    // A row such as 1..5 still counts as symmetric, though the two portal ends differ.
    const auto isAlike = [](char left, char right) {
        return left == right || (std::isdigit(left) && std::isdigit(right));
    };
    return std::ranges::all_of(drawing.rows, [&](const std::string& row) {
        return std::equal(row.begin(), row.end(), row.rbegin(), isAlike);
    });
}

/// Takes a row from the longest stretch of plain rows, which keeps the picture and closes up the space around it.
bool dropPlainRow(std::vector<std::string>& rows) {
    int longest = 0;
    int last = 0;
    for (int index = 0, stretch = 0; index < std::ssize(rows); ++index) {
        stretch = rows[index].find_first_not_of(kPlainCell) == std::string::npos ? stretch + 1 : 0;
        // Being strict, this keeps the first of equal stretches, and last is its bottom row: with
        // rows 1, 2 and 5, 6, 7 plain, row 7 goes.
        if (stretch > longest) {
            longest = stretch;
            last = index;
        }
    }
    if (longest > 0) {
        rows.erase(rows.begin() + last);
    }
    return longest > 0;
}

/// Keeps the row symmetric: the middle cell goes to make an odd width even, and the ends go in pairs.
void narrow(std::string& row, int width) {
    // From 9 to 6 the middle cell goes first, which leaves 8, and then one cell at each end. The
    // row must be no shorter than the width.
    if ((std::ssize(row) - width) % 2 == 1) {
        row.erase(row.size() / 2, 1);
    }
    row = row.substr((row.size() - width) / 2, width);
}

} // namespace

Shape::Shape(const Drawing& source) : drawing(source), isMild(!source.wordsAfter("mild").empty()) {}

bool Motif::Part::holds(char symbol) const {
    // The symbol is made small first, so a part's letters match only if the design writes them
    // small.
    return letters.find(static_cast<char>(std::tolower(symbol))) != std::string::npos;
}

bool Motif::Part::accepts(const Kind& kind) const {
    return std::ranges::count(families, kind.family) > 0;
}

bool Motif::Part::isOptional() const {
    return std::ranges::count(families, kNoKind) > 0;
}

Motif::Motif(const Drawing& source)
    : name(source.textAfter("motif")), drawing(source), mustStayWhole(source.textAfter("keep") == "whole") {
    for (const Drawing::Line& line : source.lines) {
        // Every parsed line has at least two words, since parseDrawings takes a single word for a
        // row of the grid.
        if (line[1] != "=") {
            continue;
        }
        parts.push_back({line[0], {line.begin() + 2, line.end()}});
        for (const std::string& family : parts.back().families) {
            if (family != kNoKind && std::ranges::count(allKinds(), family, &Kind::family) == 0) {
                source.fail(fmt::format(R"(there is no family "{}")", family));
            }
        }
    }
    const auto isUnexplained = [&](char symbol) {
        return std::isalpha(symbol) &&
               std::ranges::none_of(parts, [&](const Part& part) { return part.holds(symbol); });
    };
    if (name.empty() || parts.empty() || countCells(drawing, isUnexplained) > 0) {
        source.fail(R"(a motif needs a line "motif NAME", and a line "LETTERS = FAMILY..." for each of its letters)");
    }
}

bool Motif::accepts(const Kind& kind) const {
    return std::ranges::any_of(parts, [&](const Part& part) { return part.accepts(kind); });
}

bool Motif::shows(std::string_view symbols) const {
    return countCells(drawing, [&](char symbol) { return symbols.find(symbol) != std::string_view::npos; }) > 0;
}

std::optional<Drawing> Motif::fitInto(const Shape& shape) const {
    const int width = shape.drawing.width();
    const int columnsLost = drawing.width() - width;
    const bool hasOwnHoles = shows("#");
    const bool losesMiddle = columnsLost % 2 == 1;
    // A lopsided picture loses its balance when cropped, and a symmetric one looks bitten on a lopsided board.
    if (isSymmetric(drawing) ? !isSymmetric(shape.drawing) : columnsLost > 0) {
        return std::nullopt;
    }
    // Going from 9 columns to 8 costs the middle one, which a whole figure cannot spare; 8 columns
    // have no single middle to lose. A motif with holes of its own takes only a mild shape that is
    // as wide as itself.
    if (columnsLost < 0 || (losesMiddle && (mustStayWhole || drawing.width() % 2 == 0)) ||
        (hasOwnHoles && (!shape.isMild || columnsLost > 0))) {
        return std::nullopt;
    }

    Drawing fitted = drawing;
    // Rows are only taken away, so a shape taller than the motif fails the test below.
    while (fitted.height() > shape.drawing.height() && dropPlainRow(fitted.rows)) {
    }
    if (fitted.height() != shape.drawing.height()) {
        return std::nullopt;
    }
    for (int row = 0; row < fitted.height(); ++row) {
        narrow(fitted.rows[row], width);
        for (int x = 0; x < width; ++x) {
            if (shape.drawing.rows[row][x] == kHole) {
                fitted.rows[row][x] = kHole;
            }
        }
    }

    const auto loses = [&](double share, const std::function<bool(char)>& test) {
        // With a share of 0.26, a part of 20 cells may lose 5: 15 is not less than 0.74 * 20 =
        // 14.8, but 14 is.
        return countCells(fitted, test) < (1 - share) * countCells(drawing, test);
    };
    const auto isCutShort = [&](const Part& part) {
        return loses(mustStayWhole ? 0 : kMostLost, [&](char symbol) { return part.holds(symbol); });
    };
    const auto isFitting = [](char symbol) { return std::isdigit(symbol) || symbol == '_' || symbol == kWallBomb; };
    // Not one portal end, spawn or wall bomb may be lost; a portal left without an exit would make
    // traceBoard fail.
    if (std::ranges::any_of(parts, isCutShort) || loses(0, isFitting)) {
        return std::nullopt;
    }
    return fitted;
}

} // namespace zovav::levels
