/*
 * Converts between iso and scene space with one rotation matrix and its inverse, both built on
 * first use and shared by all callers.
 */
#include "world/map/Isometric.h"

#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/matrix.hpp>

#include <cmath>

namespace zovav {
namespace {

/// Built once, in single precision, and reused by every object on every move.
struct Matrices {
    glm::mat4 iso = Isometric::GetIsoMatrix(Isometric::IsoAngle);
    glm::mat4 inverse = glm::inverse(iso);
};

const Matrices& matrices() {
    static const Matrices built;
    return built;
}

} // namespace

glm::mat4 Isometric::GetIsoMatrix(float isoAngle) {
    // For 26.565 degrees the tangent is 0.5 and the tilt 30 degrees. Beyond 45 degrees the tangent
    // exceeds 1 and asin gives NaN.
    const float tilt = std::asin(std::tan(glm::radians(isoAngle)));
    // The right-hand factor applies first: the turn about y, then the tilt about x.
    const glm::quat rotation =
        glm::angleAxis(-tilt, glm::vec3(1, 0, 0)) * glm::angleAxis(glm::radians(-45.0f), glm::vec3(0, 1, 0));
    return glm::mat4_cast(rotation);
}

glm::vec3 Isometric::IsoToScreen(glm::vec3 iso) {
    return glm::vec3(matrices().iso * glm::vec4(iso, 1));
}

glm::vec3 Isometric::ScreenToIso(glm::vec3 scene) {
    return glm::vec3(matrices().inverse * glm::vec4(scene, 1));
}

} // namespace zovav
