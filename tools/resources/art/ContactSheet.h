#pragma once

#include <string>
#include <vector>

#include "Files.h"

namespace zovav {

/// Draws the sprites whose name or file name matches one of the shell `patterns`, captioned, into one picture.
void writeContactSheet(const Path& artDir, const std::vector<std::string>& patterns, double zoom, const Path& picture);

} // namespace zovav
