/*
 * Keeps one constant table of everything that can be put on a board and finds its rows by name;
 * nothing is built or changed at run time. Rows are filled by position, so the order of the fields
 * in Kind decides what each value means, and a row that stops early takes the defaults declared
 * there. The name is what tells rows apart, as keys and aims do not: Jelly and JellyCreator share
 * an aim. The strict lookup builds on the lenient one, and both hand out the table's own rows.
 * Colours have a table of their own, indexed by the value of the enum.
 */
#include "model/Kind.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include <fmt/format.h>

namespace zovav::levels {

namespace {

using enum Kind::Form;
using enum Kind::Trait;

// The position of a name is the number of its colour, so this list must keep the order of the
// Colour enum: Violet stands at index 3 because Colour::Violet is 3. Both directions of the
// conversion rest on that. The size is written out, so a name too many does not compile, but a
// forgotten one would only leave an empty entry at the end.
constexpr std::array<std::string_view, 8> kColourNames{"",       "Green", "Yellow", "Violet",
                                                       "Orange", "Red",   "Blue",   "Pink"};

// clang-format off
constexpr Kind kKinds[] = {
    // name, form, key, aim, family, debut, layers, fewest, most, traits, side
    {"Cube",   Cube,  "",              "", "", 1, 1, 1, 81, Coloured},
    {"Rocket", Cube,  "Line",          "", ""},
    {"Bomb",   Cube,  "Bomb",          "", ""},
    {"Super",  Cube,  "Super",         "", "", 1, 1, 1, 81, Coloured},
    {"Exit",   Layer, "moveDownLayer", "", ""},

    {"Collect2",           Piece,        "collect2",           "Collect2",           "piece",     6,    1, 6, 40, Rains},
    {"MoveDown1",          Piece,        "moveDown1",          "MoveDown1",          "traveller", 9,    1, 2, 6,  Travels | Rains},
    {"GiantMoveDown",      Piece,        "",                   "GiantMoveDown",      "ball",      11,   1, 1, 4,  Travels, 2},
    {"Jelly",              Layer,        "jelly",              "Jelly",              "cloud",     15,   2, 9, 60},
    {"Collect1",           Piece,        "collect1",           "Collect1",           "piece",     18,   1, 6, 40, Rains},
    {"Beton",              Layer,        "beton",              "Beton",              "block",     21,   3, 5, 45, Solid},
    {"DirectFruitCreator", Layer,        "directFruitCreator", "DirectFruitCreator", "fixture",   31,   1, 2, 9,  Solid | Permanent},
    {"AnyColorFruit",      LayeredPiece, "AnyColorFruit",      "AnyColorFruit",      "piece",     41,   1, 4, 26, Coloured},
    {"Shell",              LayeredPiece, "Shell",              "Shell",              "piece",     51,   2, 4, 32, Rains | FixedLayers},
    {"Chocolate",          Layer,        "chocolate",          "Chocolate",          "cream",     61,   2, 6, 32, Solid},
    {"ColorBeton",         Layer,        "Beton",              "ColorBeton",         "block",     71,   3, 4, 26, Solid | Coloured},
    {"RockFruit",          LayeredPiece, "RockFruitFeature",   "RockFruit",          "piece",     81,   1, 4, 18, DirectOnly},
    {"MultiCake",          BigLayer,     "multiCake",          "MultiCake",          "big",       91,   6, 1, 8,  Solid | EveryLayer | FixedLayers, 2},
    {"UnknownColorFruit",  LayeredPiece, "UnknownColorFruit",  "UnknownColorFruit",  "piece",     101,  8, 4, 22, FixedLayers},
    {"Grate",              Layer,        "grate",              "",                   "cage",      121,  2, 4, 24, Solid},
    {"RockMulti",          BigLayer,     "rockMulti",          "RockMulti",          "big",       141,  3, 1, 4,  Solid | DirectOnly | FixedLayers, 2},
    {"BlackShell",         LayeredPiece, "BlackShell",         "BlackShell",         "piece",     161,  3, 2, 6,  FixedLayers},
    {"UnknownColorLayer",  Layer,        "unknownColorLayer",  "UnknownColorLayer",  "block",     181,  8, 4, 22, Solid | FixedLayers},
    {"ShellTwo",           LayeredPiece, "ShellTwo",           "ShellTwo",           "piece",     201,  3, 4, 22, Rains | FixedLayers},
    {"RockBeton",          Layer,        "rockBeton",          "RockBeton",          "block",     241,  3, 3, 14, Solid | DirectOnly},
    {"ColorBottles4",      BigLayer,     "colorBottles4",      "ColorBottles",       "big",       281,  1, 1, 6,  Solid, 2},
    {"ColorBottles",       BigLayer,     "colorBottles",       "ColorBottles",       "big",       302,  1, 1, 4,  Solid, 2},
    {"JellyCreator",       Layer,        "jellyCreator",       "Jelly",              "fixture",   321,  1, 2, 9,  Solid | Permanent},
    {"FruitBee",           Piece,        "fruitBee",           "LayerHoney",         "piece",     351,  1, 4, 20},
    {"LayerHoney",         Layer,        "layerHoney",         "LayerHoney",         "block",     351,  1, 8, 45, Solid},
    {"Diamond",            LayeredPiece, "Diamond",            "Diamond",            "piece",     401,  2, 4, 28},
    {"MonoColorBottles",   BigLayer,     "monoColorBottles",   "ColorBottles",       "big",       451,  1, 1, 4,  Solid | Coloured, 2},
    {"CatTree",            Layer,        "catTree",            "CatTree",            "hedge",     501,  2, 4, 22, Solid | FixedLayers},
    {"Collect2Creator",    Layer,        "collect2Creator",    "Collect2",           "fixture",   551,  1, 2, 9,  Solid | Permanent},
    {"ShellThree",         LayeredPiece, "ShellThree",         "ShellThree",         "piece",     601,  4, 3, 16, Rains | FixedLayers},
    {"DarkJellyFruit",     Piece,        "darkJellyFruit",     "DarkJellyFruit",     "piece",     651,  1, 3, 8},
    {"DarkJelly",          Layer,        "darkJelly",          "DarkJelly",          "cloud",     651,  2, 9, 50},
    {"HiddenAnimal",       Layer,        "hiddenAnimal",       "HiddenAnimal",       "block",     701,  2, 2, 8,  Solid | FixedLayers},
    {"AllColorPotion",     LayeredPiece, "AllColorPotion",     "AllColorPotion",     "piece",     751,  1, 4, 22, Coloured},
    {"BirdCreator",        Layer,        "birdCreator",        "BirdCreator",        "fixture",   801,  1, 2, 9,  Solid | Permanent},
    {"ColorFiller",        BigLayer,     "colorFiller",        "",                   "filler",    851,  1, 1, 4,  Solid | Coloured},
    {"FindSuper",          LayeredPiece, "FindSuper",          "",                   "piece",     901,  3, 2, 6,  FixedLayers},
    {"DetonatedBarrier",   Layer,        "detonatedBarrier",   "DetonatedBarrier",   "hedge",     951,  5, 6, 36, Solid | FixedLayers},
    {"Wall",               Layer,        "wallLayer",          "",                   "wall",      1001, 1, 4, 45, Solid},
    {"WallBomb",           Layer,        "WallBomb",           "",                   "",          1001, 99, 1, 4, Solid | Coloured},
    {"BreakingCollect",    LayeredPiece, "BreakingCollect",    "BreakingCollect",    "piece",     1051, 2, 3, 14, DirectOnly | FixedLayers},
    {"MultiCake9",         BigLayer,     "multiCake9",         "MultiCake9",         "window",    1101, 9, 1, 4,  Solid | EveryLayer | FixedLayers, 3},
    {"CellCover",          Layer,        "cellCover",          "CellCover",          "blinds",    1201, 2, 6, 40},
    {"Climber",            Piece,        "climber",            "Climber",            "traveller", 1301, 1, 2, 4,  Travels},
    {"GiantMoveDown9",     Piece,        "",                   "GiantMoveDown9",     "washer",    1401, 1, 1, 3,  Travels, 3},
    {"FilledCase",         Layer,        "filledCaseLayer",    "FilledCase",         "block",     1501, 1, 5, 30, Solid},
};
// clang-format on

} // namespace

// The view points at a string literal and so never expires.
std::string_view nameOf(Colour colour) {
    // Colours may come from a plain cast of a number in a level file, as in applyCount, so the
    // index is checked: a value of 8 or more throws std::out_of_range instead of reading past the
    // table.
    return kColourNames.at(static_cast<std::size_t>(colour));
}

// The inverse of nameOf, by a search through the same table. The match is exact, capitals
// included: "Blue" is found at index 6 and becomes Colour::Blue, while "blue" gives Colour::None.
// A caller that must tell a misspelt colour from none at all has to check the word itself.
Colour colourNamed(std::string_view name) {
    const auto found = std::ranges::find(kColourNames, name);
    return found == kColourNames.end() ? Colour::None : static_cast<Colour>(found - kColourNames.begin());
}

// The span looks straight into the constant table, so it copies nothing and stays valid for the
// whole run. Kinds come in table order, in which the debut never falls from one row to the next: 1
// for the first five, then 6, 9, 11 and on to 1501. A row that stops early, such as Rocket, shows
// the defaults: debut 1, one layer, 1 to 81 of it, no traits and side 1. Traits are bits joined in
// one number, so MultiCake has 1 + 32 + 128 = 161.
std::span<const Kind> allKinds() {
    return kKinds;
}

// Compares whole names with their capitals, never keys. "Beton" therefore finds the row whose key
// is "beton", and not ColorBeton, whose key is "Beton". If two rows had the same name, the later
// one could never be found.
const Kind* findKind(std::string_view name) {
    const auto found = std::ranges::find(kKinds, name, &Kind::name);
    // The search gives the end of the table for an unknown name, an address that must not be read,
    // so it is turned into null here. A found pointer stays valid for the whole run, and a kind
    // has just one address.
    return found == std::end(kKinds) ? nullptr : found;
}

// For callers that cannot go on without the kind. The reference is to the table's row and may be
// kept.
const Kind& kindNamed(std::string_view name) {
    const Kind* kind = findKind(name);
    // The message quotes the name, so that a typing error in the input can be traced.
    if (kind == nullptr) {
        throw std::runtime_error(fmt::format(R"(there is no kind "{}")", name));
    }
    return *kind;
}

} // namespace zovav::levels
