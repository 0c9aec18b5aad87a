/*
 * Groups touching fruits into figures on a grid of keys, one small number per cell. readKeys fills
 * the grid from the table; collect, through grow, walks a group and zeroes its keys on the way. A
 * group is therefore found only once, and each search has to begin with a fresh readKeys.
 */
#include "match3/engine/steps/Core_FindFigures.h"

#include "match3/engine/board/Table.h"

#include <algorithm>

namespace zovav {

namespace {

/// The key of every special fruit; those of other fruits are their colours.
constexpr int kSpecialKey = -1;

} // namespace

// The frame's keys start at 0 and stay so. On a 9 by 9 table the stride is 11: (0,0) has slot 12,
// and its left and lower neighbours are the frame slots 1 and 11.
Core_FindFigures::Core_FindFigures(VevidOrare3Core& core)
    : CoreStep(core), stride_(table_.height() + 2), keys_(static_cast<std::size_t>(table_.width() + 2) * stride_) {}

std::span<const Figure> Core_FindFigures::findFigures() {
    figures_.clear();
    const auto collectWhere = [&](auto startsFigure) {
        for (int x = 0; x < table_.width(); ++x) {
            for (int y = 0; y < table_.height(); ++y) {
                if (startsFigure(slotOf({x, y}))) {
                    collect(figures_.emplace_back(), {x, y});
                }
            }
        }
    };
    if (const bool hasSpecialFruit = readKeys(); hasSpecialFruit) {
        collectWhere([&](int slot) { return keys_[slot] == kSpecialKey; });
    }
    // Special keys are all 0 by now, so this pass meets colours only. Unlike a special fruit, a
    // coloured one cannot form a figure alone.
    collectWhere([&](int slot) { return hasEqualNeighbour(slot); });
    return figures_;
}

std::optional<Figure> Core_FindFigures::findFigureAt(Point point) {
    if (!table_.isOnBoard(point)) {
        return std::nullopt;
    }
    readKeys();
    const Key key = keys_[slotOf(point)];
    if (key != kSpecialKey && !hasEqualNeighbour(slotOf(point))) {
        return std::nullopt;
    }

    // The order of a figure's points matters, and is that of a walk from the first of them in board order.
    Figure members;
    collect(members, point);
    // The first walk zeroed these keys, and the second needs them. In a 2 by 2 square tapped at
    // (1,1), the first walk begins (1,1), (0,1); the second gives (0,0), (1,0), (1,1), (0,1), as
    // findFigures does.
    for (Point member : members.points()) {
        keys_[slotOf(member)] = key;
    }
    std::optional<Figure> figure(std::in_place);
    collect(*figure, std::ranges::min(members.points(), {}, [&](Point member) { return slotOf(member); }));
    return figure;
}

bool Core_FindFigures::readKeys() {
    bool hasSpecialFruit = false;
    table_.forEach([&](const Cell& cell, Point point) {
        Key key = 0;
        if (cell.hasFruit() && cell.fruit->isSpecial()) {
            key = kSpecialKey;
            hasSpecialFruit = true;
        } else if (cell.hasFruit() && cell.fruit->hasColor()) {
            key = static_cast<Key>(cell.fruit->color);
        }
        keys_[slotOf(point)] = key;
    });
    return hasSpecialFruit;
}

bool Core_FindFigures::hasEqualNeighbour(int slot) const {
    const Key key = keys_[slot];
    // NOLINTNEXTLINE(clang-diagnostic-bitwise-instead-of-logical): all four are read anyway, without a branch
    const bool hasEqual = (keys_[slot - 1] == key) | (keys_[slot + 1] == key) | (keys_[slot - stride_] == key) |
                          (keys_[slot + stride_] == key);
    // Blank cells equal one another, hence the test against 0.
    return hasEqual & (key != 0);
}

void Core_FindFigures::collect(Figure& figure, Point start) {
    const Key key = keys_[slotOf(start)];
    figure.figureType = key == kSpecialKey ? FigureType::SpecialFruits : FigureType::NormalFruits;
    figure.mainColor = key == kSpecialKey ? StandartFruitColor::Special : key;
    grow(figure, start, key);
}

void Core_FindFigures::grow(Figure& figure, Point point, Key key) {
    constexpr Point kSides[] = {{-1, 0}, {1, 0}, {0, 1}, {0, -1}};

    // The key is zeroed before the sides are tried, or two neighbours would call each other
    // without end.
    keys_[slotOf(point)] = 0;
    figure.appendPoint(point, table_.at(point).fruit->type);
    for (Point side : kSides) {
        if (keys_[slotOf(point + side)] == key) {
            grow(figure, point + side, key);
        }
    }
}

} // namespace zovav
