#pragma once

#include "match3/engine/level/Collection.h"

#include <span>

/// The shape of the campaign.
namespace zovav::GeneratedScore {

/// Every collection, in the order of its levels.
std::span<const CollectionShort> Collections();

/// The numbers of the levels that are announced as hard, ascending.
std::span<const int> HardLevels();

} // namespace zovav::GeneratedScore
