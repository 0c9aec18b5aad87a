#pragma once

#include <string_view>

namespace zovav {

class Build;

/// Copies content/`folder` to the same place among the resources, for sources that the game reads as they are.
void copyFolder(Build& build, std::string_view folder);

} // namespace zovav
