#pragma once

#include "Files.h"

namespace zovav {

/// Draws the whole map as the camera may see it once the tasks of the days up to `day` are done (0: a new player's),
/// each state group in the look of its last shown child, at `zoom` pixels per sprite unit.
void writeMapPicture(const Path& projectDir, int day, double zoom, const Path& picture);

} // namespace zovav
