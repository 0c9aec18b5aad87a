#pragma once

#include "framework/json/Json.h"
#include "framework/util/Point.h"

#include <optional>

// Strict readers for level data: where the plain JSON getters would read damage as 0, these give nothing.

namespace zovav {

/// The value if it is a number.
std::optional<int> readNumber(const JSONType* value);
/// The value if it is [x, y].
std::optional<Point> readPoint(const JSONType* value);
JSONArray writePoint(Point point);

} // namespace zovav
