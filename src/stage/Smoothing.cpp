#include "stage/Smoothing.h"

#include <glm/ext/vector_float1.hpp>
#include <glm/geometric.hpp>

#include <algorithm>

namespace zovav {
namespace {

/// A zero smoothing time would divide by zero; this one is already faster than a frame.
constexpr float kShortestSmoothTime = 0.0001f;

/// The spring's decay over a step, exp(-omega * seconds), by a polynomial that is close and cheap.
float decay(float omega, float seconds) {
    const float x = omega * seconds;
    return 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
}

template <class V>
V smoothDampVector(V current, V target, V& velocity, float smoothTime, float seconds, float maxSpeed) {
    if (!(seconds > 0)) {
        return current;
    }
    smoothTime = std::max(kShortestSmoothTime, smoothTime);
    const float omega = 2 / smoothTime;
    const float factor = decay(omega, seconds);

    V change = current - target;
    const V goal = target;
    const float maxChange = maxSpeed * smoothTime;
    if (const float length = glm::length(change); length > maxChange) {
        change *= maxChange / length;
    }
    target = current - change;

    const V temp = (velocity + omega * change) * seconds;
    velocity = (velocity - omega * temp) * factor;
    V output = target + (change + temp) * factor;

    // Past the goal means the step was too long for the spring; it stops there instead of swinging back.
    if (glm::dot(goal - current, output - goal) > 0) {
        output = goal;
        velocity = (output - goal) / seconds;
    }
    return output;
}

} // namespace

float smoothDamp(float current, float target, float& velocity, float smoothTime, float seconds, float maxSpeed) {
    glm::vec1 speed(velocity);
    const glm::vec1 result =
        smoothDampVector(glm::vec1(current), glm::vec1(target), speed, smoothTime, seconds, maxSpeed);
    velocity = speed.x;
    return result.x;
}

glm::vec2 smoothDamp(glm::vec2 current, glm::vec2 target, glm::vec2& velocity, float smoothTime, float seconds,
                     float maxSpeed) {
    return smoothDampVector(current, target, velocity, smoothTime, seconds, maxSpeed);
}

glm::vec3 smoothDamp(glm::vec3 current, glm::vec3 target, glm::vec3& velocity, float smoothTime, float seconds,
                     float maxSpeed) {
    return smoothDampVector(current, target, velocity, smoothTime, seconds, maxSpeed);
}

} // namespace zovav
