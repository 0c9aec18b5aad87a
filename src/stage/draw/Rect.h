#pragma once

#include <algorithm>

#include <glm/vec2.hpp>

namespace zovav {

/// An upright rectangle in units; `min` is the bottom left corner.
struct Rect {
    glm::vec2 min{};
    glm::vec2 max{};

    static Rect centered(glm::vec2 center, glm::vec2 size) { return {center - size * 0.5f, center + size * 0.5f}; }

    glm::vec2 size() const { return max - min; }
    float width() const { return max.x - min.x; }
    float height() const { return max.y - min.y; }
    glm::vec2 center() const { return (min + max) * 0.5f; }
    bool isEmpty() const { return max.x <= min.x || max.y <= min.y; }

    /// The point at `fraction` of the way across: (0, 0) is `min` and (1, 1) is `max`.
    glm::vec2 at(glm::vec2 fraction) const { return min + size() * fraction; }

    bool contains(glm::vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }

    bool overlaps(const Rect& other) const {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
    }

    /// Empty when the two do not overlap.
    Rect intersected(const Rect& other) const {
        return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
                {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
    }

    /// The smallest rectangle that holds both.
    Rect united(const Rect& other) const {
        return {{std::min(min.x, other.min.x), std::min(min.y, other.min.y)},
                {std::max(max.x, other.max.x), std::max(max.y, other.max.y)}};
    }

    bool operator==(const Rect&) const = default;
};

} // namespace zovav
