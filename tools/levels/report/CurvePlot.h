#pragma once

#include "report/Measurement.h"

namespace zovav::levels {

/// The win rates of the solver and of a person on every level, over the solver's bands, as an SVG picture.
std::string plotCurve(const std::vector<Result>& results);

} // namespace zovav::levels
