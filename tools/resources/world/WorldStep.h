#pragma once

#include <string>

#include "world/WorldSource.h"

namespace zovav {

class Build;

/// The "world" resource of a checked world, written and read back by the game's records.
std::string exportWorld(const AuthoredWorld& world);

/// content/world/ → world.json: the map tree, the walk graph, its accessibility table and the camera borders.
/// Checks them against the sprites and sounds made before.
void buildWorld(Build& build);

} // namespace zovav
