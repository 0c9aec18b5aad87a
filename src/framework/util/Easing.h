#pragma once

#include <vector>

namespace zovav {

/// A curve through keys, each stretch between two neighbours a cubic Hermite segment; flat beyond its ends.
class AnimationCurve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float inTangent = 0;
        float outTangent = 0;
    };

    AnimationCurve() = default;
    /// The keys must be in order of time.
    explicit AnimationCurve(std::vector<Key> keys);

    /// The value at `time`; 0 for a curve without keys.
    [[nodiscard]] float evaluate(float time) const;

private:
    std::vector<Key> keys_;
};

/// The named timing curves. Each runs from (0, 0) to (1, 1) and may overshoot in between.
struct Easing {
    /// A formula of time, start value, change and duration.
    using Generator = float (*)(float time, float start, float change, float duration);

    static const AnimationCurve Linear;
    static const AnimationCurve EaseOut;
    static const AnimationCurve EaseOutBack;
    static const AnimationCurve EaseIn;
    static const AnimationCurve EaseInBack;
    static const AnimationCurve EaseInOut;
    static const AnimationCurve EaseElasticOut;
    static const AnimationCurve EaseElasticIn;
    static const AnimationCurve EaseIn2;
    static const AnimationCurve EaseOut2;

    /// The curve from (0, 0) to (1, 1) that leaves and arrives with the given slopes.
    static AnimationCurve createSimpleCurve(float startTangent, float endTangent);

    /// A smooth curve through `resolution` evenly spaced samples of a formula.
    static AnimationCurve GenerateCurve(Generator easingFunction, int resolution);
};

} // namespace zovav
