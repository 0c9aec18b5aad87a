/*
 * Gives a walker its fixed box and turns its puppet to match the iso facing.
 */
#include "world/map/IsoTransform3D.h"

#include "shell/skeletal/Animator.h"
#include "world/map/Isometric.h"

#include <cmath>
#include <numbers>

namespace zovav {

IsoTransform3D::IsoTransform3D() {
    setSize(WalkerSize);
    sortingAnchor = WalkerAnchor;
}

void IsoTransform3D::setRotation(float degrees) {
    IsoTransform::setRotation(degrees);
    // A puppet attached later keeps its own heading until the next call.
    if (Animator* puppet = rotateTransform.get()) {
        puppet->setHeading(screenHeading(degrees));
    }
}

glm::vec2 IsoTransform3D::screenHeading(float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    // 0 degrees gives about (-0.71, 0.35), up and to the left; 90 gives (0.71, 0.35). The length
    // varies with the angle, so the result is not a unit vector.
    const glm::vec3 ahead = Isometric::IsoToScreen({std::sin(radians), 0, std::cos(radians)});
    const glm::vec3 origin = Isometric::IsoToScreen({0, 0, 0});
    return {ahead.x - origin.x, ahead.y - origin.y};
}

} // namespace zovav
