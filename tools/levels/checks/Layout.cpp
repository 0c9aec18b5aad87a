/*
 * Reduces a level to forms that can be compared: a grid of bits for what lies where, and text keys
 * for its shape and its aims. The grid is filled twice, once mirrored left to right, so that a
 * likeness is found either way.
 */
#include "checks/Layout.h"

#include <set>

#include <fmt/format.h>

namespace zovav::levels {

namespace {

constexpr int kMostCellsAlike = 5;
// The top bit tells a bare cell from a hole. The bits below it stand for the kinds by their place
// in allKinds(), which leaves room for 63.
constexpr std::uint64_t kIsCell = std::uint64_t{1} << 63;

bool isClose(std::span<const std::uint64_t> left, std::span<const std::uint64_t> right) {
    int differences = 0;
    // Stops at the sixth difference, when the answer is settled.
    for (std::size_t index = 0; index < left.size() && differences <= kMostCellsAlike; ++index) {
        differences += left[index] != right[index] ? 1 : 0;
    }
    return differences <= kMostCellsAlike;
}

} // namespace

Layout::Layout(const Blueprint& level) {
    // Centres small boards, so that size alone does not shift them. On a side of 9, a board 7 wide
    // gets a margin of 1: its column 0 lands on 1, and mirrored on 7.
    const Point margin{(kMaxSide - level.width) / 2, (kMaxSide - level.height) / 2};
    const auto mark = [&](Point cell, std::uint64_t bit) {
        const int row = (cell.y + margin.y) * kMaxSide + margin.x;
        cells_.at(row + cell.x) |= bit;
        mirrored_.at(row + level.width - 1 - cell.x) |= bit;
    };
    for (const Point cell : level.cells()) {
        mark(cell, kIsCell);
    }
    for (const Item& item : level.items) {
        for (const Point cell : item.kind->isFeature() ? item.cells() : std::vector<Point>()) {
            mark(cell, std::uint64_t{1} << (item.kind - allKinds().data()));
        }
    }
}

bool Layout::resembles(const Layout& other) const {
    // Mirroring one side is enough, since mirroring both would change nothing.
    return isClose(cells_, other.cells_) || isClose(mirrored_, other.cells_);
}

std::string shapeKey(const Blueprint& level) {
    // The table is flat, so without the width a full 2x3 board would equal a full 3x2 one.
    std::string key = std::to_string(level.width);
    for (const bool isCell : level.table) {
        key += isCell ? '.' : '#';
    }
    return key;
}

std::string aimsKey(const Blueprint& level) {
    // The set sorts the aims and merges equal ones, which makes their order irrelevant.
    std::set<std::string> aims;
    for (const Aim& aim : level.aims) {
        aims.insert(fmt::format("{}{}", aim.task, nameOf(aim.colour)));
    }
    return fmt::format("{}", fmt::join(aims, " "));
}

} // namespace zovav::levels
