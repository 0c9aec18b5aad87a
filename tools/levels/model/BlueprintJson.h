#pragma once

#include "framework/json/Json.h"
#include "model/Blueprint.h"

namespace zovav::levels {

/// The level in the format that the game reads.
JSONObject toJSON(const Blueprint& level);

/// Reads back what `toJSON` writes. Throws for a piece that levels may not use.
Blueprint readBlueprint(const JSONObject& json);

} // namespace zovav::levels
