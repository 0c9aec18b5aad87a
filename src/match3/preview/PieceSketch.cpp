/*
 * Writes one blocker or special piece into a level's JSON in the form that its kind needs. The
 * kind is looked up by name in the feature registry, and the class of the feature found there
 * decides both the cells covered and the keys written. Layers go into a field named by their own
 * configuration, other pieces into the predefined fruits. What the count means depends on that
 * class as well: layers, a colour or a direction.
 */
#include "match3/preview/PieceSketch.h"

#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "match3/engine/registry/FeatureManager.h"
#include "match3/engine/standard/StandartCombinations.h"
#include "match3/features/Match3Config.h"
#include "match3/features/fruits/AutoCreateFruitsFeature.h"
#include "match3/features/fruits/StandartLayerFruit.h"
#include "match3/features/layers/ColorFillerFeature.h"
#include "match3/features/movers/GiantMoveDownFeature.h"
#include "match3/features/movers/MoveDownFeature.h"

namespace zovav {
namespace {

/// A sketch of the count n has the n-th: "Special", then the rules' colours in their order.
const std::vector<std::string>& colours() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all = {"Special"};
        for (const auto& [name, colour] : StandartCombinations().getColorsMap()) {
            all.push_back(name);
        }
        return all;
    }();
    return names;
}

// An unknown name throws, while a known feature of another class gives null, so callers can try
// one class after another.
template <class Kind>
const Kind* findKind(std::string_view name) {
    Match3Config::init();
    const Feature* feature = FeatureManager::Instance().findFeature(name);
    if (!feature) {
        throw std::invalid_argument(fmt::format("There is no kind \"{}\"", name));
    }
    return dynamic_cast<const Kind*>(feature);
}

JSONArray toJSON(Point point) {
    return JSONArray().Add(point.x).Add(point.y);
}

/// The top left one first.
JSONArray cellsOf(Point lowerLeft, Point size) {
    // From (3, 4) with a size of 2 by 2 the order is (3, 5), (4, 5), (3, 4), (4, 4).
    JSONArray cells;
    for (int y = size.y - 1; y >= 0; --y) {
        for (int x = 0; x < size.x; ++x) {
            cells.Add(toJSON(lowerLeft + Point{x, y}));
        }
    }
    return cells;
}

void append(JSONObject& level, std::string_view key, const JSONArray& entry) {
    level.set(key, level.getArray(key).value_or(JSONArray()).Add(entry));
}

} // namespace

Point PieceSketch::size() const {
    if (findKind<ColorFillerFeature>(kind)) {
        // The count stands for a direction here. The comparison relies on the order of the
        // enumeration: values up to South cover two rows, later ones two columns.
        return ColorFillerFeature::getDirection(count) <= ColorFillerDirection::South ? Point{1, 2} : Point{2, 1};
    }
    if (const auto* giant = findKind<GiantMoveDownFeature>(kind)) {
        return {giant->parts.width, giant->parts.height};
    }
    // The picture of a large layer is as wide as its cells.
    const auto* layers = findKind<StandartLayers>(kind);
    // Rounded, because a quotient of floats may come out just below 2 and a plain cast would make
    // that 1.
    const int side = layers ? static_cast<int>(std::lround(layers->config.layerScale / kCellScale)) : 1;
    return {side, side};
}

void PieceSketch::addTo(JSONObject& level) const {
    if (const auto* layers = findKind<StandartLayers>(kind)) {
        // A layer that spans cells lists each of them, any other just its point: [[3, 4], 2] is a
        // count of 2 at (3, 4).
        const JSONArray place = layers->config.layerInfo.isMultiLayer ? cellsOf(point, size()) : toJSON(point);
        append(level, layers->config.levelInfoField, JSONArray().Add(place).Add(count));
        return;
    }
    JSONArray names;
    if (findKind<StandartLayerFruit>(kind)) {
        // The count becomes part of the last name: a kind "Box" with a count of 2 would give
        // Special, Box, Box2.
        names.Add("Special").Add(kind).Add(fmt::format("{}{}", kind, count));
    } else {
        // Wraps round instead of running past the end: with six names, a count of 7 picks the same
        // one as 1.
        names.Add(colours()[count % colours().size()]).Add(kind);
    }
    append(level, "predefinedFruits", JSONArray().Add(toJSON(point)).Add(names));

    // These take part only in a level that has their key.
    if (const auto* falling = findKind<AutoCreateFruitsFeature>(kind)) {
        level.set(falling->config.levelInfoField, JSONObject());
    } else if (const auto* moveDown = findKind<MoveDownFeature>(kind)) {
        level.set(moveDown->levelInfoField, JSONObject());
    }
}

} // namespace zovav
