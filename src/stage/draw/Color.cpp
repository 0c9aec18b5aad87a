/*
 * Turns hex text into a `Color`, or into nothing when malformed.
 */
#include "stage/draw/Color.h"

#include <charconv>

namespace zovav {

std::optional<Color> Color::parse(std::string_view text) {
    if (text.starts_with('#')) {
        text.remove_prefix(1);
    }
    std::uint32_t value = 0;
    const char* end = text.data() + text.size();
    // Parsing must reach the end, so "12zz56" is refused.
    if ((text.size() != 6 && text.size() != 8) || std::from_chars(text.data(), end, value, 16).ptr != end) {
        return std::nullopt;
    }
    // "ff000080" gives red with alpha 128 / 255.
    return text.size() == 6 ? rgb(value) : rgb(value >> 8, static_cast<float>(value & 0xff) / 255.0f);
}

} // namespace zovav
