/*
 * Converts between grid points, vectors, text and compass bearings.
 */
#include "framework/util/Point.h"

#include "framework/util/Rounding.h"

#include <numbers>
#include <ostream>

#include <fmt/format.h>

namespace zovav {

Point Point::fromVector(glm::vec2 vector) {
    return {roundToInt(vector.x), roundToInt(vector.y)};
}

std::string Point::ToString() const {
    return fmt::format("({} {})", x, y);
}

float Point::getYAxisAngleToPoint(glm::vec2 target) const {
    using std::numbers::pi;
    const glm::vec2 offset = target - toVector();
    // Subtracting from pi/2 makes up 0 and turns clockwise. The added 360 keeps the sum positive
    // for `fmod`: an offset of (-1, 0) gives 90 - 180 + 360 = 270.
    const double degrees = (pi / 2 - std::atan2(double{offset.y}, double{offset.x})) * 180 / pi + 360;
    return std::fmod(static_cast<float>(degrees), 360.0f);
}

std::ostream& operator<<(std::ostream& out, Point point) {
    return out << point.ToString();
}

} // namespace zovav
