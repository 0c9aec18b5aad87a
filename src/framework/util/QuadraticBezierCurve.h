#pragma once

#include <glm/vec2.hpp>
#include <optional>

namespace zovav {

/// The arc from a start to an end point that passes through a chosen point at half time.
class QuadraticBezierCurve {
public:
    explicit QuadraticBezierCurve(glm::vec2 maxPoint) : maxPoint_(maxPoint) {}

    /// The point at `t` in 0..1. The first call fixes the control point, so an end that moves later bends the same arc.
    glm::vec2 getNextPoint(glm::vec2 start, glm::vec2 end, float t) {
        if (!centerPoint_) {
            centerPoint_ = 2.0f * (maxPoint_ - start / 4.0f - end / 4.0f);
        }
        return (1 - t) * (1 - t) * start + 2 * (1 - t) * t * *centerPoint_ + t * t * end;
    }

private:
    glm::vec2 maxPoint_;
    std::optional<glm::vec2> centerPoint_;
};

} // namespace zovav
