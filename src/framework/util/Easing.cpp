/*
 * Provides easing curves as keyframes joined by cubic pieces. Simple curves have two keys with
 * chosen slopes, and the others are sampled from a function at evenly spaced times. The shared
 * curves are built during static initialisation, so another source file's static initialisers must
 * not count on them being ready.
 */
#include "framework/util/Easing.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace zovav {
namespace {

constexpr float TOLERANCE = 0.0001f;
constexpr int kResolution = 30;

// The quarter-period shift makes the wave -1 at fraction 0. That cancels the change in
// elasticEaseOut, so the motion begins at start.
float elasticWave(float fraction, float duration) {
    const float period = 0.3f * duration;
    return std::sin((fraction * duration - period / 4) * 2 * std::numbers::pi_v<float> / period);
}

float elasticEaseOut(float time, float start, float change, float duration) {
    const float fraction = time / duration;
    // At the end the formula would still be off by about change / 2048, so the exact target is
    // returned instead.
    if (std::abs(fraction - 1) < TOLERANCE) {
        return start + change;
    }
    return change * std::exp2(-10 * fraction) * elasticWave(fraction, duration) + change + start;
}

float elasticEaseIn(float time, float start, float change, float duration) {
    // Runs from -1 to 0, so the swing grows towards the end. The wave is -1 at 0, which brings the
    // formula to start + change.
    const float fraction = time / duration - 1;
    if (std::abs(fraction) < TOLERANCE) {
        return start + change;
    }
    return start - change * std::exp2(10 * fraction) * elasticWave(fraction, duration);
}

// Ignores the other parameters, which are there to fit Generator. The result holds for a start of
// 0, a change of 1 and a duration of 1, the values GenerateCurve() passes.
float squaredEaseIn(float time, float /*start*/, float /*change*/, float /*duration*/) {
    return time * time;
}

float squareRootEaseOut(float time, float /*start*/, float /*change*/, float /*duration*/) {
    return std::sqrt(time);
}

} // namespace

AnimationCurve::AnimationCurve(std::vector<Key> keys) : keys_(std::move(keys)) {}

float AnimationCurve::evaluate(float time) const {
    if (keys_.empty()) {
        return 0;
    }
    // Needs keys sorted by time. It finds the first key strictly later than time, so span is above
    // zero even if two keys share a time. Times outside the keys give the first or last value.
    const auto next = std::ranges::upper_bound(keys_, time, {}, &Key::time);
    if (next == keys_.begin()) {
        return keys_.front().value;
    }
    if (next == keys_.end()) {
        return keys_.back().value;
    }
    const Key& from = *(next - 1);
    const Key& to = *next;
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    const float t2 = t * t;
    const float t3 = t2 * t;
    // Cubic Hermite interpolation. Tangents are slopes per unit of time, so they are scaled by
    // span to fit t, which runs from 0 to 1. With zero tangents between 0 and 1, t = 0.25 gives
    // 0.15625.
    return (2 * t3 - 3 * t2 + 1) * from.value + (t3 - 2 * t2 + t) * span * from.outTangent +
           (-2 * t3 + 3 * t2) * to.value + (t3 - t2) * span * to.inTangent;
}

const AnimationCurve Easing::Linear = createSimpleCurve(1, 1);
const AnimationCurve Easing::EaseOut = createSimpleCurve(2.685534f, 0.009043597f);
// The steep start carries the curve past its target: at 0.5 it is already at 1.06, and it then
// returns to 1. EaseInBack mirrors this and dips to -0.06.
const AnimationCurve Easing::EaseOutBack = createSimpleCurve(4.56f, 0.08f);
const AnimationCurve Easing::EaseIn = createSimpleCurve(0.009043597f, 2.685534f);
const AnimationCurve Easing::EaseInBack = createSimpleCurve(0.08f, 4.56f);
const AnimationCurve Easing::EaseInOut = createSimpleCurve(0, 0);
const AnimationCurve Easing::EaseElasticOut = GenerateCurve(elasticEaseOut, kResolution);
const AnimationCurve Easing::EaseElasticIn = GenerateCurve(elasticEaseIn, kResolution);
const AnimationCurve Easing::EaseIn2 = GenerateCurve(squaredEaseIn, kResolution);
const AnimationCurve Easing::EaseOut2 = GenerateCurve(squareRootEaseOut, kResolution);

AnimationCurve Easing::createSimpleCurve(float startTangent, float endTangent) {
    return AnimationCurve({{0, 0, startTangent, startTangent}, {1, 1, endTangent, endTangent}});
}

AnimationCurve Easing::GenerateCurve(Generator easingFunction, int resolution) {
    std::vector<AnimationCurve::Key> keys;
    for (int i = 0; i < resolution; ++i) {
        // Dividing by resolution - 1 puts the last key exactly at 1. The max avoids a division by
        // zero for a single key.
        const float time = static_cast<float>(i) / static_cast<float>(std::max(resolution - 1, 1));
        keys.push_back({.time = time, .value = easingFunction(time, 0, 1, 1)});
    }
    // Each key takes the slope of the line between its neighbours.
    for (size_t i = 0; i < keys.size() && keys.size() > 1; ++i) {
        // An end key stands in for its missing neighbour, which gives a one-sided slope: the first
        // key of EaseIn2 gets 1/29. A single key would divide zero by zero, so the loop skips it
        // and its tangents are left alone.
        const auto& before = keys[i == 0 ? 0 : i - 1];
        const auto& after = keys[std::min(i + 1, keys.size() - 1)];
        keys[i].inTangent = (after.value - before.value) / (after.time - before.time);
        keys[i].outTangent = keys[i].inTangent;
    }
    return AnimationCurve(std::move(keys));
}

} // namespace zovav
