#pragma once

#include "Files.h"

namespace zovav {

/// A picture of part of the map: its centre on the ground and its size in pixels.
struct MapWindow {
    double x = 0;
    double z = 0;
    int width = 0;
    int height = 0;
};

/// Draws the whole map as the camera may see it once the tasks of the days up to `day` are done (0: a new player's),
/// each state group in the look of its last shown child, at `zoom` pixels per sprite unit.
/// With a `window`, only that part of it.
void writeMapPicture(const Path& projectDir, int day, double zoom, const Path& picture,
                     const MapWindow* window = nullptr);

} // namespace zovav
