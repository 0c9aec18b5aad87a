#pragma once

#include "stage/draw/Rect.h"

namespace zovav {

/// A 2D transform: where the local axes and the local origin end up.
struct Affine {
    glm::vec2 xAxis{1.0f, 0.0f};
    glm::vec2 yAxis{0.0f, 1.0f};
    glm::vec2 origin{};

    static Affine translation(glm::vec2 offset) { return {{1.0f, 0.0f}, {0.0f, 1.0f}, offset}; }

    /// Scales, then turns counter-clockwise by `degrees`, then moves.
    static Affine from(glm::vec2 position, float degrees, glm::vec2 scale);

    glm::vec2 apply(glm::vec2 point) const { return origin + applyToDirection(point); }
    glm::vec2 applyToDirection(glm::vec2 direction) const { return xAxis * direction.x + yAxis * direction.y; }

    /// The upright bounds of the transformed rectangle.
    Rect bounds(const Rect& rect) const;

    float determinant() const { return xAxis.x * yAxis.y - yAxis.x * xAxis.y; }

    /// A transform that flattens everything has no inverse, and gives one that maps every point to zero.
    Affine inverse() const;

    /// `(parent * child).apply(p)` is `parent.apply(child.apply(p))`.
    Affine operator*(const Affine& child) const {
        return {applyToDirection(child.xAxis), applyToDirection(child.yAxis), apply(child.origin)};
    }

    bool operator==(const Affine&) const = default;
};

} // namespace zovav
