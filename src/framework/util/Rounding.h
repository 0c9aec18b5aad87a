#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace zovav {

/// The nearest integer, halves going to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
inline int roundToInt(float value) {
    return static_cast<int>(std::lrint(value));
}

inline int roundToInt(double value) {
    return static_cast<int>(std::lrint(value));
}

/// The sum, held at the ends of the 32-bit range instead of overflowing.
constexpr int saturatingAdd(std::int64_t a, std::int64_t b) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(a + b, Limits::min(), Limits::max()));
}

} // namespace zovav
