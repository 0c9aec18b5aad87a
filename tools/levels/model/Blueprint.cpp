/*
 * Answers questions about a level's items and board by scanning its lists anew, with nothing
 * cached, so a change to them counts at once. The y axis points up, while an item hangs right and
 * down from its top left cell. The path of a falling piece is built from single steps: below finds
 * the next cell, wayDown repeats it to the end, and addExits uses those ends for travellers.
 */
#include "model/Blueprint.h"

#include <algorithm>

namespace zovav::levels {

// A filler takes two cells along its heading's axis, whatever side its kind states. Other items
// are squares.
Size Item::size() const {
    if (is("ColorFiller")) {
        return isUpright() ? Size{1, 2} : Size{2, 1};
    }
    return {kind->side, kind->side};
}

std::vector<Point> Item::cells() const {
    const Size extent = size();
    std::vector<Point> points;
    for (int row = 0; row < extent.height; ++row) {
        for (int column = 0; column < extent.width; ++column) {
            points.emplace_back(at.x + column, at.y - row);
        }
    }
    return points;
}

bool Item::covers(Point point) const {
    const Size extent = size();
    // Tests the same rectangle that cells() lists. An item of side 2 at (2, 5) covers columns 2
    // and 3 and rows 5 and 4.
    return point.x >= at.x && point.x < at.x + extent.width && point.y <= at.y && point.y > at.y - extent.height;
}

std::vector<Colour> Item::coloursNeeded() const {
    using enum Colour;
    if (is("ColorBottles4")) {
        return {Red, Yellow, Green, Blue};
    }
    if (is("ColorBottles")) {
        return {Red, Yellow, Green, Blue, Violet};
    }
    return kind->is(Kind::Coloured) ? std::vector{colour} : std::vector<Colour>{};
}

void Blueprint::resize(int newWidth, int newHeight) {
    width = newWidth;
    height = newHeight;
    // Clears the table only; items, portals and spawns keep their old points, so resize before
    // setting cells.
    table.assign(static_cast<std::size_t>(width) * height, false);
}

bool Blueprint::isCell(Point point) const {
    // The bounds come first because callers such as fence pass points off the board, which must
    // not index the table. With width 9, the point (2, 1) is entry 11.
    return point.x >= 0 && point.x < width && point.y >= 0 && point.y < height && table[point.y * width + point.x];
}

std::vector<Point> Blueprint::cells() const {
    std::vector<Point> points;
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) {
            if (isCell({x, y})) {
                points.emplace_back(x, y);
            }
        }
    }
    return points;
}

bool Blueprint::has(std::string_view kindName) const {
    return std::ranges::any_of(items, [&](const Item& item) { return item.is(kindName); });
}

bool Blueprint::hasAt(Point point, Kind::Trait trait) const {
    return std::ranges::any_of(items, [&](const Item& item) { return item.kind->is(trait) && item.covers(point); });
}

bool Blueprint::isLeftToChance(Point point) const {
    // An item that is neither a piece nor solid may lie on the cell, and a random cube still falls
    // there.
    return isCell(point) && std::ranges::none_of(items, [&](const Item& item) {
               return item.covers(point) && (item.kind->isPiece() || item.kind->is(Kind::Solid));
           });
}

std::vector<const Kind*> Blueprint::features() const {
    std::vector<const Kind*> kinds;
    for (const Item& item : items) {
        if (item.kind->isFeature() && std::ranges::count(kinds, item.kind) == 0) {
            kinds.push_back(item.kind);
        }
    }
    return kinds;
}

int Blueprint::stock(std::string_view task) const {
    int total = 0;
    for (const Item& item : items) {
        if (item.kind->aim != task || item.kind->is(Kind::Permanent)) {
            continue;
        }
        if (task == "ColorBottles") {
            // A bottle item counts once for each of its colours, matching the lists in
            // coloursNeeded.
            total += item.is("ColorBottles") ? 5 : 4;
        } else {
            // Two items of three layers count as 6 if their kind counts every layer, and otherwise
            // as 2.
            total += item.kind->is(Kind::EveryLayer) ? item.layers : 1;
        }
    }
    return total;
}

bool Blueprint::isEndless(std::string_view task) const {
    const auto yields = [&](const Item& item) { return item.kind->aim == task && item.kind->is(Kind::Permanent); };
    const auto brings = [&](const Rain& rain) { return rain.kind->aim == task; };
    return task == kCubeTask || std::ranges::any_of(items, yields) || std::ranges::any_of(rains, brings);
}

std::optional<Point> Blueprint::below(Point point) const {
    // The portal is tried first, so a piece at an entrance goes to the exit even when there is a
    // cell right below.
    if (const auto portal = std::ranges::find(portals, point, &Passage::entrance); portal != portals.end()) {
        return portal->exit;
    }
    for (Point next{point.x, point.y - 1}; next.y >= 0; --next.y) {
        if (isCell(next)) {
            // A cell with a feed of its own takes nothing from above.
            const bool isFed = std::ranges::count(spawns, next) + std::ranges::count(portals, next, &Passage::exit) > 0;
            return isFed ? std::nullopt : std::optional(next);
        }
    }
    return std::nullopt;
}

std::vector<Point> Blueprint::wayDown(Point point) const {
    std::vector<Point> way;
    // Stops at a cell already passed, since portals can lead back up and the walk would never end.
    // The result holds at least the start, which lets addExits call back().
    for (std::optional<Point> next = point; next && std::ranges::count(way, *next) == 0; next = below(*next)) {
        way.push_back(*next);
    }
    return way;
}

std::vector<Point> Blueprint::inlets() const {
    // A spawn at the top of its column is listed twice; addExits drops the repeated end.
    std::vector<Point> points = spawns;
    for (int x = 0; x < width; ++x) {
        Point top{x, height - 1};
        while (top.y > 0 && !isCell(top)) {
            --top.y;
        }
        if (top.y > 0 && std::ranges::count(portals, top, &Passage::exit) == 0) {
            points.push_back(top);
        }
    }
    return points;
}

// Call this once, when rains and items are complete: it doesn't look for exits that are already
// among the items.
void Blueprint::addExits() {
    std::vector<Point> starts;
    if (std::ranges::any_of(rains, [](const Rain& rain) { return rain.kind->is(Kind::Travels); })) {
        starts = inlets();
    }
    for (const Item& item : items) {
        if (item.kind->is(Kind::Travels)) {
            // Takes all cells of a traveller, as a wide one stands over several columns whose ways
            // may end apart.
            std::ranges::copy(item.cells(), std::back_inserter(starts));
        }
    }
    std::vector<Point> exits;
    for (const Point start : starts) {
        const Point end = wayDown(start).back();
        if (std::ranges::count(exits, end) == 0) {
            exits.push_back(end);
            items.push_back({&kindNamed("Exit"), end});
        }
    }
}

} // namespace zovav::levels
