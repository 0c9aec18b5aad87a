#pragma once

#include "report/Measurement.h"

namespace zovav::levels {

/// The win rate of every level over its band, as an SVG picture.
std::string plotCurve(const std::vector<Result>& results);

} // namespace zovav::levels
