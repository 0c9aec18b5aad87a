/*
 * Turns the columns and portals of a board into links between cells, then derives from them the
 * cycles and the order of falling. The links must be complete first, since both later steps follow
 * them. Cells are numbered row by row, so one row up adds the table's width, and the rows run up
 * to and including height().
 */
#include "match3/engine/steps/FallPaths.h"

#include <algorithm>

namespace zovav {

FallPaths::FallPaths(const Table& table, std::span<const Portal> portals) : links_(table.cellCount()) {
    linkCells(table, portals);
    markCycles();
    assignMoveLevels(table, portals);
}

void FallPaths::linkCells(const Table& table, std::span<const Portal> portals) {
    for (int x = 0; x < table.width(); ++x) {
        int showableBelow = kNone;
        for (int y = 0; y <= table.height(); ++y) {
            const int cell = table.indexOf({x, y});
            Links& links = links_[cell];
            links.down = y > 0 ? cell - table.width() : kNone;
            links.up = y < table.height() ? cell + table.width() : kNone;
            links.showableBelow = showableBelow;
            // Looking past the holes is what lets a piece fall over them.
            links.gate = showableBelow;
            if (table.atIndex(cell).showable) {
                showableBelow = cell;
            }
        }
    }
    // Portals come last because they override the column's links. Only the ends that they join
    // change: an exit keeps its down link, and showableBelow still describes the column.
    for (const Portal& portal : portals) {
        const int entrance = table.indexOf(portal.entrance);
        const int exit = table.indexOf(portal.exit);
        links_[entrance].down = exit;
        links_[entrance].gate = exit;
        links_[exit].up = entrance;
        links_[exit].isPortalExit = true;
    }
}

void FallPaths::markCycles() {
    // Every cycle passes a portal's exit, and is no longer than the board has cells.
    const int cellCount = static_cast<int>(links_.size());
    for (int exit = 0; exit < cellCount; ++exit) {
        if (!links_[exit].isPortalExit) {
            continue;
        }
        int cell = links_[exit].down;
        // The step limit ends a walk that runs into a cycle which does not contain this exit and
        // would otherwise circle forever.
        for (int steps = 0; steps < cellCount && cell != kNone && cell != exit; ++steps) {
            cell = links_[cell].down;
        }
        if (cell == exit) {
            for (; !links_[cell].isOnCycle; cell = links_[cell].down) {
                links_[cell].isOnCycle = true;
            }
        }
    }
}

void FallPaths::assignMoveLevels(const Table& table, std::span<const Portal> portals) {
    std::vector<int> levels(links_.size(), kNone);
    std::vector<int> exitsPassed;
    int levelCount = 0;

    // A walk climbs against the direction of falling, and overwrites the levels that earlier walks gave.
    const auto walkUpFrom = [&](int cell) {
        exitsPassed.clear();
        for (int level = 0; cell < table.cellCount(); ++level) {
            levels[cell] = level;
            levelCount = std::max(levelCount, level + 1);
            // An exit leads up to its entrance only the first time. On a second visit the walk
            // goes on up the column, so it leaves a cycle and ends above the top row.
            if (links_[cell].isPortalExit && std::ranges::find(exitsPassed, cell) == exitsPassed.end()) {
                exitsPassed.push_back(cell);
                cell = links_[cell].up;
            } else {
                cell += table.width();
            }
        }
    };
    for (int x = 0; x < table.width(); ++x) {
        for (int y = 0; y <= table.height(); ++y) {
            const Point point{x, y};
            const bool isEntrance = std::ranges::find(portals, point, &Portal::entrance) != portals.end();
            // Entrances start no walk, as they are reached from their exit. With an entrance at
            // (0, 0) and its exit at (1, 3), the first walk gives (0, 1) level 0. The walk from
            // (1, 0) then gives the exit 3, the entrance 4 and (0, 1) level 5.
            if (!isEntrance && levels[table.indexOf(point)] == kNone) {
                walkUpFrom(table.indexOf(point));
            }
        }
    }

    moveLevels_.resize(levelCount);
    for (int cell = 0; cell < table.cellCount(); ++cell) {
        if (levels[cell] != kNone) {
            moveLevels_[levels[cell]].push_back(cell);
        }
    }
}

} // namespace zovav
