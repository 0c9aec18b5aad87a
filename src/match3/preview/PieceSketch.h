#pragma once

#include <string_view>

#include "framework/json/Json.h"
#include "framework/util/Point.h"

namespace zovav {

/// A blocker or special piece to put into a sketched level.
struct PieceSketch {
    /// Its feature name.
    std::string_view kind;
    /// Its count of layers; for a piece without layers, its colour.
    int count = 1;
    /// Its lower left cell.
    Point point{};

    /// The columns and rows that it covers. Throws for an unknown kind.
    Point size() const;
    void addTo(JSONObject& level) const;
};

} // namespace zovav
