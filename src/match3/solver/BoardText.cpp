/*
 * Renders a board as aligned plain text, top row first, with row numbers on the left and column
 * numbers below. A cell reads as its piece followed by its layers and their counts. The board is
 * walked twice, first to measure each column and then to write it.
 */
#include "match3/solver/BoardText.h"

#include "match3/engine/board/Table.h"
#include "match3/engine/registry/FeatureManager.h"

#include <algorithm>
#include <vector>

#include <fmt/format.h>

namespace zovav {

namespace {

std::string describeFruit(const Fruit& fruit) {
    const FeatureManager& registry = FeatureManager::Instance();
    std::string colorInitial = registry.colorMapping.invertValue(fruit.color).value_or("?").substr(0, 1);
    if (fruit.isNormal()) {
        return colorInitial;
    }
    // Comes before the type is looked up, so a cell pointing to the centre of a larger piece reads
    // only as a part of it.
    if (fruit.multiFruitCenter) {
        return "part";
    }
    std::string text = registry.fruitTypeMapping.invertValue(fruit.type).value_or("?");
    // Colour and direction are added only where they tell something, as in Line:R:Horizontal.
    if (fruit.color != StandartFruitColor::Special) {
        text += ":" + colorInitial;
    }
    if (const auto direction = registry.fruitLineDirectionMapping.invertValue(fruit.lineDirection)) {
        text += ":" + *direction;
    }
    return text;
}

std::string describeLayer(int layerId, int count) {
    return fmt::format("+{}{}", FeatureManager::Instance().getLayerName(layerId).value_or("?"), count);
}

} // namespace

std::string describeCell(const Cell& cell) {
    // A hidden cell that still holds a piece is described in full.
    if (!cell.showable && !cell.fruit) {
        return "#";
    }
    std::string text = cell.fruit ? describeFruit(*cell.fruit) : ".";
    for (const Cell::CountedLayer& layer : cell.activeLayers()) {
        text += describeLayer(layer.layerId, layer.count);
    }
    for (int layerId : cell.getAllMultiLayers()) {
        text += describeLayer(layerId, cell.getMultiLayer(layerId)->layers);
    }
    return text;
}

std::string describeBoard(const Table& table) {
    // At least two wide, so that column numbers up to 99 fit.
    std::vector<std::size_t> widths(table.width(), 2);
    table.forEach(
        [&](const Cell& cell, Point point) { widths[point.x] = std::max(widths[point.x], describeCell(cell).size()); });

    std::string text;
    for (int y = table.height() - 1; y >= 0; --y) {
        text += fmt::format("{:2} |", y);
        for (int x = 0; x < table.width(); ++x) {
            text += fmt::format(" {:{}}", describeCell(table.at({x, y})), widths[x]);
        }
        text += '\n';
    }
    text += "    ";
    for (int x = 0; x < table.width(); ++x) {
        // Numbers would align right by default and text aligns left, so the sign keeps each number
        // over the start of its column's text. The four spaces before match the row label's width.
        text += fmt::format(" {:<{}}", x, widths[x]);
    }
    return text + '\n';
}

} // namespace zovav
