#pragma once

#include "compose/Motif.h"
#include "model/Blueprint.h"

namespace zovav::levels {

/// Every choice that makes a composed level, except how heavy it is.
struct Recipe {
    /// How the colours of coloured pieces are spread over the board.
    enum class Dye { ByWeight, ByRow, ByColumn, BySide };

    static constexpr int kLightest = 0;
    static constexpr int kUsual = 2;
    static constexpr int kHeaviest = 5;

    int number = 0;
    const Motif* motif = nullptr;
    const Drawing* board = nullptr;
    /// For each part of the motif; null leaves it plain.
    std::vector<const Kind*> kinds;
    /// The first three, four or five fall.
    std::array<Colour, 5> palette{};
    Dye dye = Dye::ByWeight;
    const Kind* raining = nullptr;
    bool hasCubeAim = false;

    /// The weight decides layers, colours and quantities, never the layout.
    Blueprint build(int weight) const;
};

/// The pieces with which the kind fills the part; none if it cannot be filled exactly.
std::vector<Item> fillPart(const Drawing& board, const Motif::Part& part, const Kind& kind);

} // namespace zovav::levels
