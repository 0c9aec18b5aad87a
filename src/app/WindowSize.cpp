/*
 * Parses a width and a height around an "x", each from 64 to 8192.
 */
#include "app/WindowSize.h"

#include <charconv>
#include <stdexcept>

#include <fmt/core.h>

namespace zovav {

glm::ivec2 parseWindowSize(std::string_view text) {
    constexpr int kSmallest = 64;
    constexpr int kLargest = 8192;
    glm::ivec2 size{};
    const char* end = text.data() + text.size();
    const char* cross = std::from_chars(text.data(), end, size.x).ptr;
    // A number that is missing or overflows leaves its 0, so "1280x" fails the lower bound;
    // "1280x720p" fails because text remains.
    if (cross == end || *cross != 'x' || std::from_chars(cross + 1, end, size.y).ptr != end ||
        std::min(size.x, size.y) < kSmallest || std::max(size.x, size.y) > kLargest) {
        throw std::invalid_argument(fmt::format("'{}' is not a window size such as 1280x720", text));
    }
    return size;
}

} // namespace zovav
