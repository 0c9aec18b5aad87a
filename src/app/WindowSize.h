#pragma once

#include <string_view>

#include <glm/vec2.hpp>

namespace zovav {

/// Reads "1280x720". Throws std::invalid_argument for anything else.
glm::ivec2 parseWindowSize(std::string_view text);

} // namespace zovav
