#pragma once

#include <string>

#include "model/Blueprint.h"

// How level files spell the kinds: what the writer and the reader of blueprints must agree on.

namespace zovav::levels {

/// The colours of a rack of one colour, in the order of their counts.
inline constexpr std::array<Colour, 4> kJamColours{Colour::Red, Colour::Yellow, Colour::Green, Colour::Blue};

std::string_view fruitTypeOf(const Kind& kind);
/// A coloured layer has a key for each colour.
std::string layerKeyOf(const Kind& kind, Colour colour);
std::string rainKeyOf(const Kind& kind);

/// The item's one number in the file: its layers, or a code for its colour and heading.
int countOf(const Item& item);
void applyCount(Item& item, int count);

} // namespace zovav::levels
