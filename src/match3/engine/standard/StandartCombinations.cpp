/*
 * Supplies what the standard fruits add to the engine: name tables for colours, types and
 * directions, two readers that fill a level's coreInfo from its JSON, and the click rules. The
 * tables hold the spellings used in level data, so changing a key changes which levels can be
 * read. The readers only collect colours and placed fruits in the LevelInfo and do not touch a
 * board.
 */
#include "match3/engine/standard/StandartCombinations.h"

#include "match3/engine/level/LevelInfo.h"
#include "match3/engine/level/LevelJson.h"
#include "match3/engine/standard/DefaultClickCombos.h"

#include <algorithm>

namespace zovav {

namespace {

void readAllowedFruits(LevelInfo& level, const JSONObject& json) {
    // A missing list counts as empty and adds no colours. Names are kept in order and duplicates
    // stay, so a colour listed twice is stored twice.
    const JSONArray names = json.getArray("fruits").value_or(JSONArray());
    for (const JSONType& entry : names) {
        if (const std::optional<std::string> name = entry.toText()) {
            level.coreInfo.fruitColors.push_back(Fruit::colorFromString(*name));
        } else {
            level.reportSkipped("fruits", entry.ToString());
        }
    }
}

/// Entries [[x, y], [colour, type, direction]], where the last two names may be left off.
void readPredefinedFruits(LevelInfo& level, const JSONObject& /*json*/) {
    std::vector<FruitPoint>& fruits = level.coreInfo.fruits;
    level.iterateEntries("predefinedFruits", [&](const JSONArray& entry) {
        const std::optional<Point> point = readPoint(entry.get(0));
        const std::optional<JSONArray> names = entry.getArray(1);
        // Entries are refused before a texture id is requested, so a bad one does not use up an
        // id.
        if (!point || !level.table.isOnBoard(*point) || !names || names->Count() == 0) {
            return false;
        }
        const std::optional<std::string> color = names->getString(0);
        const std::optional<std::string> type = names->getString(1);
        const std::optional<std::string> direction = names->getString(2);
        if (!color || !type || !direction) {
            return false;
        }

        const Fruit fruit(level.getNextTextureId(), Fruit::colorFromString(*color), Fruit::typeFromString(*type),
                          Fruit::lineDirectionFromString(*direction));
        // A cell holds one fruit, so the last entry for a point wins: Red and then Blue at the
        // same point leaves one Blue fruit, in the place of the first entry.
        if (const auto earlier = std::ranges::find(fruits, *point, &FruitPoint::point); earlier != fruits.end()) {
            earlier->fruit = fruit;
        } else {
            fruits.push_back({fruit, *point});
        }
        return true;
    });
}

} // namespace

// Also serves as the table of aim tags through getAimTaskTagsMap, so a colour added here becomes a
// valid tag too.
NameMap StandartCombinations::getColorsMap() const {
    using Color = StandartFruitColor;
    return {{"Green", Color::Green}, {"Yellow", Color::Yellow}, {"Violet", Color::Violet}, {"Orange", Color::Orange},
            {"Red", Color::Red},     {"Blue", Color::Blue},     {"Pink", Color::Pink}};
}

NameMap StandartCombinations::getFruitTypeMap() const {
    using Type = StandartFruitType;
    return {{"Normal", Type::Normal},
            {"Line", Type::Line},
            {"Super", Type::Super},
            {"Bomb", Type::Bomb},
            {"XFour", Type::XFour}};
}

NameMap StandartCombinations::getFruitLineDirectionMap() const {
    using Direction = StandartFruitLineDirection;
    return {{"Vertical", Direction::Vertical}, {"Horizontal", Direction::Horizontal}, {"Both", Direction::Both}};
}

std::vector<LevelReader> StandartCombinations::getLevelReaders() const {
    return {readAllowedFruits, readPredefinedFruits};
}

AlgorithmExtensions StandartCombinations::getAlgorithmExtensions(const LevelInfo& /*level*/) const {
    AlgorithmExtensions extensions;
    // A unique_ptr cannot be copied out of a braced list, so the rule is pushed instead. Each call
    // builds a new instance, and the caller owns it.
    extensions.push_back(std::make_unique<DefaultClickCombos>());
    return extensions;
}

} // namespace zovav
