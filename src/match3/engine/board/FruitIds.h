#pragma once

namespace zovav {

/// The ids of fruit colours.
struct StandartFruitColor {
    static constexpr int Special = 0; ///< No colour.
    static constexpr int Green = 1;
    static constexpr int Yellow = 2;
    static constexpr int Violet = 3;
    static constexpr int Orange = 4;
    static constexpr int Red = 5;
    static constexpr int Blue = 6;
    static constexpr int Pink = 7;
};

/// The fruit types of the standard rules.
struct StandartFruitType {
    static constexpr int Normal = 1;
    static constexpr int Line = 2;
    static constexpr int Super = 3;
    static constexpr int Bomb = 4;
    static constexpr int XFour = 5;
};

/// The directions of line fruits, and the markers that the fruits of a large group carry in the same field.
struct StandartFruitLineDirection {
    static constexpr int Vertical = 1;
    static constexpr int Horizontal = 2;
    static constexpr int Both = 3;
    static constexpr int CreatesBomb = 4;
    static constexpr int CreatesLine = 5;
    static constexpr int CreatesSuper = 6;
};

/// Hands out further fruit types while features register.
struct FruitType {
    static constexpr int None = 0;
    static constexpr int Normal = StandartFruitType::Normal;
    static int getId();
};

/// Hands out further line-direction codes while features register.
struct FruitLineDirection {
    static constexpr int None = 0;
    static int getId();
};

} // namespace zovav
