/*
 * Builds a Blueprint from a parsed drawing in steps that lean on one another. The board is traced
 * first, then the legend turns the letters on its cells into items, and the taught group gets its
 * fence. Exits are added next, since they depend on the rains and on the travellers placed, and
 * the aims come last because they count the items on the board. Errors thrown after the title
 * check are handed to the drawing's own fail.
 */
#include "drawn/DrawnLevel.h"

#include <algorithm>
#include <cctype>
#include <map>

#include <fmt/format.h>

namespace zovav::levels {

namespace {

/// What a symbol puts on its cell.
struct Symbol {
    std::vector<Item> items;
    bool isTaught = false;
};

// Must keep the order of the enum Heading, because readSymbol casts the index: "East" at index 2
// becomes Heading::East.
constexpr std::array<std::string_view, 4> kHeadingNames{"North", "South", "East", "West"};

bool isNumber(const std::string& word) {
    return std::isdigit(word.front()) != 0;
}

/// Reads words such as "Jelly 2 + Taught" or "ColorFiller Red North".
Symbol readSymbol(const Drawing::Line& words, Colour taughtColour) {
    // A kind opens a new item and the words after it change the latest one. "Jelly 2 + Taught"
    // gives a Jelly whose layers go from 1 to 2, then a Cube in the taught colour.
    Symbol symbol;
    for (const std::string& word : words) {
        const auto heading = std::ranges::find(kHeadingNames, word);
        if (word == "=" || word == "+") {
            continue;
        }
        if (word == "Taught") {
            symbol.isTaught = true;
            symbol.items.push_back({.kind = &kindNamed("Cube"), .colour = taughtColour});
        } else if (symbol.items.empty() || findKind(word) != nullptr) {
            // The first word lands here even if it names no kind, so the branches below can rely
            // on items.back().
            const Kind& kind = kindNamed(word);
            symbol.items.push_back({.kind = &kind, .layers = kind.is(Kind::FixedLayers) ? kind.layers : 1});
        } else if (isNumber(word)) {
            symbol.items.back().layers = std::stoi(word);
        } else if (heading != kHeadingNames.end()) {
            symbol.items.back().heading = static_cast<Heading>(heading - kHeadingNames.begin());
        } else if (colourNamed(word) != Colour::None) {
            symbol.items.back().colour = colourNamed(word);
        } else {
            throw std::runtime_error(fmt::format(R"("{}" is no kind, colour, heading or count)", word));
        }
    }
    return symbol;
}

std::map<char, Symbol> readLegend(const Drawing& drawing, Colour taughtColour) {
    std::map<char, Drawing::Line> meanings{
        {'@', {"Taught"}},        {'|', {"Rocket", "North"}}, {'-', {"Rocket", "East"}}, {'*', {"Bomb"}},
        {'g', {"Cube", "Green"}}, {'y', {"Cube", "Yellow"}},  {'v', {"Cube", "Violet"}}, {'o', {"Cube", "Orange"}},
        {'r', {"Cube", "Red"}},   {'b', {"Cube", "Blue"}},
    };
    for (const Drawing::Line& line : drawing.lines) {
        if (line[1] == "=") {
            meanings[line[0].front()] = drawing.wordsAfter(line[0]);
        }
    }
    std::map<char, Symbol> legend;
    for (const auto& [letter, words] : meanings) {
        // Meanings that the drawing never uses are read too, so a bad word in an unused legend
        // line also throws.
        legend[letter] = readSymbol(words, taughtColour);
    }
    return legend;
}

/// Surrounds the taught group with other colours, so that chance never adds to it.
void fence(Blueprint& level, const std::vector<Point>& group) {
    // The first colour is the taught one and is left out. With four colours this is 3, and the
    // point (2, 3) gets index 1 + 8 % 3 = 3. The check for two colours in readDrawnLevel keeps the
    // divisor above zero.
    const std::size_t otherColours = level.colours.size() - 1;
    for (const Point cell : group) {
        for (const Point step : kNeighbours) {
            // Holes, points off the board and cells that already hold a piece are passed over. A
            // neighbour shared by two cells of the group is filled once, as its new cube then
            // counts here.
            if (const Point point = cell + step; level.isLeftToChance(point)) {
                const Colour colour = level.colours[1 + (point.x + 2 * point.y) % otherColours];
                level.items.push_back({.kind = &kindNamed("Cube"), .at = point, .colour = colour});
            }
        }
    }
}

void placeItems(const Drawing& drawing, Blueprint& level) {
    const std::map<char, Symbol> legend = readLegend(drawing, level.colours.front());
    std::vector<Point> taught;
    for (const Point point : level.cells()) {
        const char letter = drawing.at(point);
        if (isBoardSymbol(letter)) {
            continue;
        }
        if (!legend.contains(letter)) {
            throw std::runtime_error(fmt::format(R"(the legend lacks "{}")", letter));
        }
        for (Item item : legend.at(letter).items) {
            item.at = point;
            // Cells come from the top left, so the first one met anchors a large item, and its
            // other cells find it already there. Items of different kinds can still share a cell.
            const auto isSame = [&](const Item& other) { return other.kind == item.kind && other.covers(point); };
            if (std::ranges::none_of(level.items, isSame)) {
                level.items.push_back(item);
            }
        }
        if (legend.at(letter).isTaught) {
            taught.push_back(point);
        }
    }
    // Waits until the whole board is placed, or cells not yet visited would pass for empty ones.
    fence(level, taught);
}

/// Reads words such as "Beton Red 20". An aim without a number asks for all that the board holds.
void readAims(const Drawing::Line& words, Blueprint& level) {
    // "Beton Red 20" makes two aims: Beton with its stock on the board, and red cubes, whose
    // quantity the 20 then sets.
    for (const std::string& word : words) {
        if (isNumber(word) && !level.aims.empty()) {
            level.aims.back().quantity = std::stoi(word);
        } else if (const Colour colour = colourNamed(word); colour != Colour::None) {
            level.aims.push_back({std::string(Blueprint::kCubeTask), colour});
        } else {
            level.aims.push_back({.task = word, .quantity = level.stock(word)});
        }
    }
    level.maxActive = static_cast<int>(level.aims.size());
}

} // namespace

Blueprint readDrawnLevel(const Drawing& drawing) {
    Blueprint level;
    traceBoard(drawing, level);
    const Drawing::Line title = drawing.wordsAfter("level");
    for (const std::string& word : drawing.wordsAfter("colours")) {
        level.colours.push_back(colourNamed(word));
    }
    if (title.empty() || !isNumber(title.front()) || level.colours.size() < 2) {
        drawing.fail(R"(a level needs the lines "level NUMBER IDEA" and "colours ...")");
    }
    try {
        level.number = std::stoi(title.front());
        level.motif = fmt::format("{}", fmt::join(title.begin() + 1, title.end(), " "));
        if (const Drawing::Line rain = drawing.wordsAfter("rain"); !rain.empty()) {
            // For a kind that travels, the rate is a greatest number on the board instead of a
            // chance.
            level.rains.push_back({&kindNamed(rain.front()), std::stof(rain.back())});
        }
        placeItems(drawing, level);
        level.addExits();
        readAims(drawing.wordsAfter("aims"), level);
    } catch (const std::exception& error) {
        drawing.fail(error.what());
    }
    return level;
}

} // namespace zovav::levels
