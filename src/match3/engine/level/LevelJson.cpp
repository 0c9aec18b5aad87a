/*
 * Converts between board points and JSON arrays; `readPoint` passes both coordinates through
 * `readNumber`, so one bad coordinate rejects the whole point.
 */
#include "match3/engine/level/LevelJson.h"

#include <cmath>

namespace zovav {

std::optional<int> readNumber(const JSONType* value) {
    // Lies below the int maximum of 2,147,483,647, so an oversized number is refused before
    // `toInt` runs.
    constexpr float kLargest = 2e9f;
    if (value == nullptr || !value->isNumber() || std::abs(value->toFloat()) > kLargest) {
        return std::nullopt;
    }
    return value->toInt();
}

std::optional<Point> readPoint(const JSONType* value) {
    const auto* pair = value != nullptr ? std::get_if<JSONArray>(&value->root()) : nullptr;
    if (pair == nullptr) {
        return std::nullopt;
    }
    const std::optional<int> x = readNumber(pair->get(0));
    const std::optional<int> y = readNumber(pair->get(1));
    if (!x || !y) {
        return std::nullopt;
    }
    return Point{*x, *y};
}

JSONArray writePoint(Point point) {
    return JSONArray().Add(point.x).Add(point.y);
}

} // namespace zovav
