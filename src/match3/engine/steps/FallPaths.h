#pragma once

#include "match3/engine/level/LevelInfo.h"

#include <span>
#include <vector>

namespace zovav {

/// Where gravity leads on one board, worked out once. Cells are given by their index in the table.
class FallPaths {
public:
    static constexpr int kNone = -1;

    /// How one cell is connected.
    struct Links {
        int down = kNone;          ///< The next cell of a fall: the one below, or a portal's exit.
        int up = kNone;            ///< The cell from which a fall arrives.
        int showableBelow = kNone; ///< The nearest playable cell below in the column.
        int gate = kNone;          ///< The cell that must be free for a piece to leave this one.
        bool isPortalExit = false;
        bool isOnCycle = false; ///< Portals lead back here.
    };

    FallPaths(const Table& table, std::span<const Portal> portals);

    const Links& operator[](int cell) const { return links_[cell]; }
    /// The cells in the order in which they fall, lowest level first. Those of level 0 never move.
    const std::vector<std::vector<int>>& moveLevels() const { return moveLevels_; }

private:
    void linkCells(const Table& table, std::span<const Portal> portals);
    void markCycles();
    void assignMoveLevels(const Table& table, std::span<const Portal> portals);

    std::vector<Links> links_;
    std::vector<std::vector<int>> moveLevels_;
};

} // namespace zovav
