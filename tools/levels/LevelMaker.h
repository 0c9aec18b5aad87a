#pragma once

#include <filesystem>
#include <vector>

#include "model/Blueprint.h"

namespace zovav::levels {

/// The hand-made levels of a folder of designs, tuned and in order. Throws the reasons for those it refuses.
std::vector<Blueprint> makeDrawnLevels(const std::filesystem::path& designs, int jobs);

} // namespace zovav::levels
