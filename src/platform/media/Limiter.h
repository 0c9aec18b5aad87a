#pragma once

#include <cmath>
#include <span>

namespace zovav {

/// Turns a mix down for a moment where it would clip, as when a blast breaks many things at once.
class Limiter {
public:
    static constexpr float kCeiling = 0.95f;

    /// The channels may be interleaved; they share one gain.
    void process(std::span<float> samples) {
        for (float& sample : samples) {
            gain_ += (1 - gain_) * kRecovery;
            if (std::abs(sample) * gain_ > kCeiling) {
                gain_ = kCeiling / std::abs(sample);
            }
            sample *= gain_;
        }
    }

private:
    /// About a tenth of a second of stereo: slow beside the waves, so that they keep their shape.
    static constexpr float kRecovery = 1.0f / 8000;

    float gain_ = 1;
};

} // namespace zovav
