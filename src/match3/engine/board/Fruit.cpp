/*
 * Hands out ids for fruit types and line directions, keeps sets of types as bit masks, and
 * translates between ids and names through the mappings of `FeatureManager`. Ids have to be
 * obtained before a type can be registered in a mask.
 */
#include "match3/engine/board/Fruit.h"

#include "framework/json/Json.h"
#include "framework/util/Random.h"
#include "match3/engine/registry/FeatureManager.h"

#include <stdexcept>

namespace zovav {

namespace {

bool isMarker(int lineDirection) {
    return lineDirection == StandartFruitLineDirection::CreatesBomb ||
           lineDirection == StandartFruitLineDirection::CreatesLine ||
           lineDirection == StandartFruitLineDirection::CreatesSuper;
}

} // namespace

int FruitType::getId() {
    static int freeId = StandartFruitType::XFour + 1;
    // A type's id is also its bit position in the `TypeSet` masks, hence the limit. Line
    // directions are in no mask and have none.
    if (freeId == Fruit::kMaxTypes) {
        throw std::length_error("Too many fruit types");
    }
    return freeId++;
}

int FruitLineDirection::getId() {
    static int freeId = StandartFruitLineDirection::CreatesSuper + 1;
    return freeId++;
}

int randomLineDirection(Random& random) {
    return random.chance(0.5f) ? StandartFruitLineDirection::Horizontal : StandartFruitLineDirection::Vertical;
}

// The standard colour types are in the set from the start; other types add their bit by
// registering.
Fruit::TypeSet Fruit::colorTypes_ =
    1u << StandartFruitType::Normal | 1u << StandartFruitType::Super | 1u << StandartFruitType::XFour;
Fruit::TypeSet Fruit::conditionalTypes_ = 0;

void Fruit::registerColorFruitType(int type) {
    colorTypes_ |= TypeSet{1} << type;
}

void Fruit::registerConditionalType(int type) {
    conditionalTypes_ |= TypeSet{1} << type;
}

int Fruit::colorFromString(std::string_view name) {
    // Unknown names do not fail here: a colour becomes `Special`, a type `Normal` and a direction
    // `None`.
    return FeatureManager::Instance().colorMapping.getValue(name).value_or(StandartFruitColor::Special);
}

int Fruit::typeFromString(std::string_view name) {
    return FeatureManager::Instance().fruitTypeMapping.getValue(name).value_or(FruitType::Normal);
}

int Fruit::lineDirectionFromString(std::string_view name) {
    return FeatureManager::Instance().fruitLineDirectionMapping.getValue(name).value_or(FruitLineDirection::None);
}

JSONArray Fruit::serializeText() const {
    const FeatureManager& registry = FeatureManager::Instance();
    JSONArray text;
    // The text holds the colour first, then only what differs from the defaults, so a normal fruit
    // without a direction gives a single entry.
    text.Add(color == StandartFruitColor::Special ? "Special" : registry.colorMapping.invertValue(color));
    if (!isNormal()) {
        text.Add(registry.fruitTypeMapping.invertValue(type));
    }
    // The three marker directions are left out, so they do not survive being written as text.
    if (lineDirection != FruitLineDirection::None && !isMarker(lineDirection)) {
        text.Add(registry.fruitLineDirectionMapping.invertValue(lineDirection));
    }
    return text;
}

} // namespace zovav
