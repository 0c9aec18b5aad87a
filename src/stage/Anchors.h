#pragma once

#include <glm/vec2.hpp>

#include <optional>

namespace zovav {

/// Ties a node to the rectangle of its target: the nearest node above it that has a size, or the screen.
struct Anchors {
    /// A place along one axis of the target: a fraction of it from its left or bottom, plus units.
    struct Edge {
        float relative = 0;
        float absolute = 0;
    };

    /// One edge of an axis pins the node there; both stretch it.
    std::optional<Edge> left;
    std::optional<Edge> right;
    std::optional<Edge> bottom;
    std::optional<Edge> top;
    /// On an axis with no edge, the point of the target that the position counts from; (0, 0) is bottom left.
    std::optional<glm::vec2> point;
    /// The target is a rectangle of the screen's size around the parent's origin.
    bool toScreen = false;

    bool isSet() const { return left || right || bottom || top || point; }
    /// Axis 0 is x and 1 is y.
    bool stretches(int axis) const { return axis == 0 ? left && right : bottom && top; }

    /// Covers the target, leaving `inset` free on every side.
    static Anchors fill(float inset = 0) {
        return {Edge{0, inset}, Edge{1, -inset}, Edge{0, inset}, Edge{1, -inset}, std::nullopt, false};
    }

    /// Covers the screen, and `overhang` more on every side.
    static Anchors fillScreen(float overhang = 0) {
        Anchors anchors = fill(-overhang);
        anchors.toScreen = true;
        return anchors;
    }
};

} // namespace zovav
