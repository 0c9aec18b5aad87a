#pragma once

#include <span>
#include <string_view>

namespace zovav::levels {

/// The cube colours, numbered as in level files.
enum class Colour { None, Green, Yellow, Violet, Orange, Red, Blue, Pink };

std::string_view nameOf(Colour colour);
/// `Colour::None` for a word that is no colour.
Colour colourNamed(std::string_view name);

/// One sort of thing that a designer can put on a board. Kinds that differ only in colour are one kind here.
struct Kind {
    /// How a level file spells it.
    enum class Form {
        Cube,         ///< A placed cube, rocket, bomb or super ball.
        Piece,        ///< A placed piece whose kind also has a settings object.
        LayeredPiece, ///< A placed piece with a count.
        Layer,
        BigLayer,
    };

    enum Trait : unsigned {
        Solid = 1 << 0,       ///< Nothing falls through it while it stands.
        Permanent = 1 << 1,   ///< Never goes, and yields its aim without end.
        DirectOnly = 1 << 2,  ///< Takes no side hits, so the player needs rockets and bombs.
        Coloured = 1 << 3,    ///< Is given a colour, which must fall in the level.
        Travels = 1 << 4,     ///< Counts on an exit.
        EveryLayer = 1 << 5,  ///< Each layer counts for the aim, not only the last.
        Rains = 1 << 6,       ///< More of it may fall in.
        FixedLayers = 1 << 7, ///< Always starts with `layers`.
    };

    std::string_view name;
    Form form;
    std::string_view key; ///< The level's key; of a layered piece, its fruit type.
    std::string_view aim;
    /// Which places of a motif it can fill.
    std::string_view family;
    /// The level that introduces it.
    int debut = 1;
    /// The most layers that have a picture.
    int layers = 1;
    /// How many of it make a good level.
    int fewest = 1;
    int most = 81;
    unsigned traits = 0;
    int side = 1;

    bool is(Trait trait) const { return (traits & trait) != 0; }
    bool isPiece() const { return form != Form::Layer && form != Form::BigLayer; }
    /// False for cubes and exits, which need no introduction.
    bool isFeature() const { return !family.empty(); }
};

std::span<const Kind> allKinds();
/// Null for an unknown name.
const Kind* findKind(std::string_view name);
/// Throws for an unknown name.
const Kind& kindNamed(std::string_view name);

} // namespace zovav::levels
