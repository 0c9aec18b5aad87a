#pragma once

#include <string_view>

namespace zovav {

class Build;

/// Copies content/`folder` to the same place among the resources, for sources that the game reads as they are.
void copyFolder(Build& build, std::string_view folder);

/// The pages that the game opens in a browser.
void copyPages(Build& build);

} // namespace zovav
