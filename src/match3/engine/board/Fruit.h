#pragma once

#include "framework/util/Point.h"
#include "match3/engine/board/FruitIds.h"

#include <cstdint>
#include <glm/vec2.hpp>
#include <optional>
#include <string_view>

namespace zovav {

class JSONArray;
class Random;

/// The shape of a piece that covers several cells, upwards and rightwards of its main cell.
struct MultiFruitParts {
    int width = 0;
    int height = 0;
    glm::vec2 moveFruitRelative{0.0f, 0.0f}; ///< Offset of the picture from the main cell, in cells.
};

/// One piece. It is a value: a state change holds the piece as it was when the change was planned.
struct Fruit {
    int id = 0; ///< Identifies the piece's picture for the presentation.
    int color = StandartFruitColor::Special;
    int type = FruitType::None;
    int lineDirection = FruitLineDirection::None;
    std::optional<MultiFruitParts> multiFruitParts; ///< On the main fruit of a multi-cell piece.
    std::optional<Point> multiFruitCenter;          ///< On its other fruits: their offset from the main cell.
    bool isConditionalFruit = false;

    Fruit() = default;
    Fruit(int id, int color, int type, int lineDirection)
        : id(id), color(color), type(type), lineDirection(lineDirection), isConditionalFruit(isConditionalType(type)) {}

    bool isNormal() const { return type == StandartFruitType::Normal; }
    bool isSpecial() const { return isSpecialFruitType(type); }
    bool hasColor() const { return color != StandartFruitColor::Special && isIn(colorTypes_, type); }
    /// The colour by which the fruit joins groups, or -1.
    int getColor() const { return hasColor() ? color : -1; }

    /// Ids are not compared.
    bool operator==(const Fruit& other) const {
        return color == other.color && type == other.type && lineDirection == other.lineDirection;
    }

    /// The form of level files: the names of colour, type and direction, defaults left off.
    JSONArray serializeText() const;

    static int colorFromString(std::string_view name);         ///< No colour if unknown.
    static int typeFromString(std::string_view name);          ///< Normal if unknown.
    static int lineDirectionFromString(std::string_view name); ///< None if unknown.

    /// Line fruits, bombs and super fruits group with one another whatever their colours.
    static bool isSpecialFruitType(int type) {
        return type == StandartFruitType::Line || type == StandartFruitType::Super || type == StandartFruitType::Bomb;
    }
    static bool isConditionalType(int type) { return isIn(conditionalTypes_, type); }

    /// Lets fruits of the type join groups of their colour. Only while features register.
    static void registerColorFruitType(int type);
    /// Has the conditional calculators asked about fruits of the type. Only while features register.
    static void registerConditionalType(int type);

    static constexpr int kMaxTypes = 64;

private:
    using TypeSet = std::uint64_t;
    static bool isIn(TypeSet types, int type) { return ((types >> type) & 1u) != 0; }

    static TypeSet colorTypes_;
    static TypeSet conditionalTypes_;
};

/// Horizontal or vertical, with equal chance.
int randomLineDirection(Random& random);

/// A piece together with its position.
struct FruitPoint {
    Fruit fruit;
    Point point;
};

} // namespace zovav
