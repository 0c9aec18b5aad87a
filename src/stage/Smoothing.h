#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <limits>

namespace zovav {

/// Moves a value toward a target as a critically damped spring does: quickly at first, then easing in without
/// overshooting. `velocity` is the spring's state, kept by the caller between frames. `smoothTime` is about the
/// time to arrive, and `maxSpeed` caps the speed in units a second. A step of no time changes nothing.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float seconds,
                 float maxSpeed = std::numeric_limits<float>::infinity());

/// The same for each axis, with the speed capped as a whole.
glm::vec2 smoothDamp(glm::vec2 current, glm::vec2 target, glm::vec2& velocity, float smoothTime, float seconds,
                     float maxSpeed = std::numeric_limits<float>::infinity());
glm::vec3 smoothDamp(glm::vec3 current, glm::vec3 target, glm::vec3& velocity, float smoothTime, float seconds,
                     float maxSpeed = std::numeric_limits<float>::infinity());

} // namespace zovav
