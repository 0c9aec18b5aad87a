#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>

#include <glm/vec2.hpp>

namespace zovav {

/// A grid coordinate. On the board `x` is the column and `y` the row, counted from the bottom.
struct Point {
    int x = 0;
    int y = 0;

    constexpr Point() = default;
    constexpr Point(int column, int row) : x(column), y(row) {}
    /// Rounds each coordinate, halves to the even neighbour.
    static Point fromVector(glm::vec2 vector);

    /// Code that walks along a row walks along a column when its points pass through `Vertical`.
    static constexpr Point Horizontal(Point point) { return point; }
    static constexpr Point Vertical(Point point) { return {point.y, point.x}; }

    constexpr bool operator==(const Point&) const = default;
    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }

    glm::vec2 toVector() const { return {x, y}; }
    /// As in "(3 7)".
    std::string ToString() const;

    /// The bearing of `target` in degrees from 0 to below 360: up is 0 and right is 90.
    float getYAxisAngleToPoint(glm::vec2 target) const;
    static float getAngleBetweenPoints(Point point, glm::vec2 target) { return point.getYAxisAngleToPoint(target); }
};

std::ostream& operator<<(std::ostream& out, Point point);

/// A point that may be absent.
using PointPtr = std::optional<Point>;

struct Size {
    int width = 0;
    int height = 0;

    constexpr bool operator==(const Size&) const = default;
};

/// An interval in milliseconds on the planning clock of a move.
struct Timeframe {
    int from = 0;
    int to = 0;

    constexpr int duration() const { return to - from; }
    constexpr bool operator==(const Timeframe&) const = default;
};

} // namespace zovav

template <>
struct std::hash<zovav::Point> {
    std::size_t operator()(zovav::Point point) const noexcept {
        return static_cast<std::uint32_t>(point.x) * 1'000'000u + static_cast<std::uint32_t>(point.y);
    }
};
