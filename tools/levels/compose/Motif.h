#pragma once

#include <optional>

#include "drawn/Drawing.h"
#include "model/Kind.h"

namespace zovav::levels {

/// The outline of a board.
struct Shape {
    explicit Shape(const Drawing& source);

    Drawing drawing;
    /// Whether it only trims the edge, and so suits a motif with holes of its own.
    bool isMild;
};

/// The idea of a level, drawn with letters that stand for families of kinds. A capital marks a heavier cell.
struct Motif {
    /// The cells that one kind fills.
    struct Part {
        std::string letters;
        std::vector<std::string> families;

        bool holds(char symbol) const;
        bool accepts(const Kind& kind) const;
        bool isOptional() const;
    };

    static constexpr char kWallBomb = 'x';

    explicit Motif(const Drawing& source);

    bool accepts(const Kind& kind) const;
    /// Whether the grid has any of the symbols.
    bool shows(std::string_view symbols) const;
    /// The motif on a board of that shape; nothing if too much of it would be lost.
    std::optional<Drawing> fitInto(const Shape& shape) const;

    std::string name;
    Drawing drawing;
    std::vector<Part> parts;
    /// A figure that would not be recognised with a cell missing.
    bool mustStayWhole;
};

} // namespace zovav::levels
