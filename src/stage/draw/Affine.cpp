/*
 * Builds, measures and inverts 2D transforms held as two axes and an origin.
 */
#include "stage/draw/Affine.h"

#include <cmath>
#include <numbers>

namespace zovav {

Affine Affine::from(glm::vec2 position, float degrees, glm::vec2 scale) {
    if (degrees == 0.0f) {
        return {{scale.x, 0.0f}, {0.0f, scale.y}, position};
    }
    const float radians = degrees * (std::numbers::pi_v<float> / 180.0f);
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    return {glm::vec2(cosine, sine) * scale.x, glm::vec2(-sine, cosine) * scale.y, position};
}

Rect Affine::bounds(const Rect& rect) const {
    // Absolute values add up each axis's reach, so a 4 by 2 rectangle turned by 90 degrees
    // measures about 2 by 4.
    const glm::vec2 size{std::abs(xAxis.x * rect.width()) + std::abs(yAxis.x * rect.height()),
                         std::abs(xAxis.y * rect.width()) + std::abs(yAxis.y * rect.height())};
    return Rect::centered(apply(rect.center()), size);
}

Affine Affine::inverse() const {
    const float area = determinant();
    if (area == 0.0f) {
        return {{0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}};
    }
    Affine result{glm::vec2(yAxis.y, -xAxis.y) / area, glm::vec2(-yAxis.x, xAxis.x) / area, {}};
    // The inverse must send the old origin to zero, so this needs the inverted axes set above.
    result.origin = -result.applyToDirection(origin);
    return result;
}

} // namespace zovav
