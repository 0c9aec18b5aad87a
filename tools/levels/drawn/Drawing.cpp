/*
 * Reads design text into drawings and puts a drawing's grid on a level. parseDrawings splits the
 * text into paragraphs and checks each grid, after which width, height and at can rely on a
 * rectangle. traceBoard then turns symbols into cells, spawns and portals. Errors carry the file
 * and the line where the paragraph starts.
 */
#include "drawn/Drawing.h"

#include <algorithm>
#include <iterator>
#include <sstream>
#include <utility>

#include <fmt/format.h>

#include "match3/solver/LevelFiles.h"
#include "model/Blueprint.h"

namespace zovav::levels {

namespace {

constexpr int kPortalCount = 4;
constexpr char kSpawn = '_';

void requireGrid(const Drawing& drawing) {
    // Must come first, because width reads the first row.
    if (drawing.rows.empty()) {
        drawing.fail("there is no grid");
    }
    if (std::ranges::any_of(drawing.rows, [&](const std::string& row) { return std::ssize(row) != drawing.width(); })) {
        drawing.fail("the rows differ in length");
    }
}

} // namespace

Drawing::Line Drawing::wordsAfter(std::string_view keyword) const {
    const auto line = std::ranges::find_if(lines, [&](const Line& words) { return words.front() == keyword; });
    // A missing keyword gives no words, and so an empty text from textAfter.
    return line == lines.end() ? Line{} : Line(line->begin() + 1, line->end());
}

std::string Drawing::textAfter(std::string_view keyword) const {
    return fmt::format("{}", fmt::join(wordsAfter(keyword), " "));
}

char Drawing::at(Point point) const {
    const bool isInside = point.x >= 0 && point.x < width() && point.y >= 0 && point.y < height();
    // The first row of text is the top of the board: with 9 rows, y = 0 reads rows[8].
    return isInside ? rows[height() - 1 - point.y][point.x] : kHole;
}

void Drawing::fail(std::string_view message) const {
    throw std::runtime_error(fmt::format("{}: {}", place, message));
}

std::vector<Drawing> parseDrawings(std::string_view text, std::string_view fileName) {
    std::vector<Drawing> drawings;
    std::istringstream stream{std::string(text)};
    bool isOpen = false;
    int lineNumber = 0;
    for (std::string line; std::getline(stream, line);) {
        ++lineNumber;
        // A comment reads as a blank line, so it too ends the paragraph.
        std::istringstream wordStream(line.starts_with("//") ? "" : line);
        const Drawing::Line words{std::istream_iterator<std::string>(wordStream), {}};
        if (words.empty()) {
            isOpen = false;
            continue;
        }
        if (!std::exchange(isOpen, true)) {
            drawings.push_back({.place = fmt::format("{}:{}", fileName, lineNumber)});
        }
        // A single word is a row of the grid, so a row cannot contain spaces, and a keyword needs
        // at least one word after it to count as a line.
        if (words.size() == 1) {
            drawings.back().rows.push_back(words.front());
        } else {
            drawings.back().lines.push_back(words);
        }
    }
    std::ranges::for_each(drawings, requireGrid);
    return drawings;
}

std::vector<Drawing> readDrawings(const std::filesystem::path& file) {
    return parseDrawings(readTextFile(file), file.string());
}

void traceBoard(const Drawing& drawing, Blueprint& level) {
    level.resize(drawing.width(), drawing.height());
    std::array<std::vector<Point>, std::size_t{2} * kPortalCount> portalEnds;
    for (int y = 0; y < level.height; ++y) {
        for (int x = 0; x < level.width; ++x) {
            const char symbol = drawing.at({x, y});
            if (symbol != kHole) {
                level.setCell({x, y});
            }
            if (symbol == kSpawn) {
                level.spawns.emplace_back(x, y);
            } else if (symbol >= '1' && symbol <= '8') {
                // Symbols 1 to 4 land at 0 to 3 as entrances, and 5 to 8 at 4 to 7 as exits.
                portalEnds[symbol - '1'].emplace_back(x, y);
            }
        }
    }
    for (int portal = 0; portal < kPortalCount; ++portal) {
        for (const Point entrance : portalEnds[portal]) {
            // Every entrance is joined to every exit of its number: one 1 and two 5s make two
            // portals.
            for (const Point exit : portalEnds[portal + kPortalCount]) {
                level.portals.push_back({entrance, exit});
            }
        }
        if (portalEnds[portal].empty() != portalEnds[portal + kPortalCount].empty()) {
            drawing.fail(fmt::format("portal {} has only one end", portal + 1));
        }
    }
}

bool isBoardSymbol(char symbol) {
    return symbol == kHole || symbol == kPlainCell || symbol == kSpawn || (symbol >= '1' && symbol <= '8');
}

} // namespace zovav::levels
