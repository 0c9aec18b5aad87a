/*
 * Translates between items and the strings and numbers of a level file. countOf and applyCount are
 * inverses and branch in the same order, so a change to one needs its mirror in the other.
 */
#include "model/Spelling.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

namespace zovav::levels {

namespace {

constexpr int kHeadings = 4;

bool countsItsColour(const Item& item) {
    return item.kind->form == Kind::Form::LayeredPiece && item.kind->is(Kind::Coloured);
}

} // namespace

// A plain piece goes by its name because its key belongs to its settings object.
std::string_view fruitTypeOf(const Kind& kind) {
    return kind.form == Kind::Form::Piece ? kind.name : kind.key;
}

std::string layerKeyOf(const Kind& kind, Colour colour) {
    if (kind.form != Kind::Form::Layer || !kind.is(Kind::Coloured)) {
        return std::string(kind.key);
    }
    std::string key = fmt::format("{}{}", nameOf(colour), kind.key);
    // Green and "Beton" make "GreenBeton", which is spelt "greenBeton" in the file.
    key.front() = static_cast<char>(std::tolower(key.front()));
    return key;
}

// A layered piece carries its full layer count in the key: Shell, with two layers, gives "Shell2".
std::string rainKeyOf(const Kind& kind) {
    return kind.form == Kind::Form::LayeredPiece ? fmt::format("{}{}", kind.key, kind.layers) : std::string(kind.key);
}

int countOf(const Item& item) {
    if (item.is("ColorFiller")) {
        // Counts start at 1, with four headings to a colour: Yellow (2) with heading 3 gives 1 * 4
        // + 3 + 1 = 8. Back again, 7 / 4 + 1 is 2 and 7 % 4 is 3.
        return (static_cast<int>(item.colour) - 1) * kHeadings + static_cast<int>(item.heading) + 1;
    }
    if (item.is("MonoColorBottles")) {
        return static_cast<int>(std::ranges::find(kJamColours, item.colour) - kJamColours.begin()) + 1;
    }
    return countsItsColour(item) ? static_cast<int>(item.colour) : item.layers;
}

void applyCount(Item& item, int count) {
    if (item.is("ColorFiller")) {
        item.colour = static_cast<Colour>((count - 1) / kHeadings + 1);
        item.heading = static_cast<Heading>((count - 1) % kHeadings);
    } else if (item.is("MonoColorBottles")) {
        // A count outside 1 to 4 throws here.
        item.colour = kJamColours.at(count - 1);
    } else if (countsItsColour(item)) {
        item.colour = static_cast<Colour>(count);
    } else {
        item.layers = count;
    }
}

} // namespace zovav::levels
