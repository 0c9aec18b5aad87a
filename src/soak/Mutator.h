#pragma once

#include <string>

#include "framework/json/Json.h"
#include "framework/util/Random.h"

namespace zovav::Mutator {

/// Flips, drops, repeats or inserts a few bytes, or cuts the text short.
std::string mutateBytes(std::string text, Random& random);

/// Removes, repeats or replaces a few values anywhere in the tree.
JSONObject mutateTree(const JSONObject& json, Random& random);

/// The text of a mutated tree; now and then one that is no longer JSON.
std::string mutateText(const JSONObject& json, Random& random);

/// A value of any type, of the sort that code tends not to expect.
JSONType oddValue(Random& random);

} // namespace zovav::Mutator
