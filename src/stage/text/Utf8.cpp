/*
 * Converts between UTF-8 bytes and code points with utf8proc, giving text one element per code
 * point.
 */
#include "stage/text/Utf8.h"

#include <utf8proc.h>

namespace zovav {

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        utf8proc_int32_t character = 0;
        const auto length =
            utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()), std::ssize(text), &character);
        // A length below 1 is an error. Skipping a single byte keeps the loop moving and resumes
        // at the next valid sequence, so "a", 0xFF, "b" gives three characters.
        characters += length > 0 ? static_cast<char32_t>(character) : U'\uFFFD';
        text.remove_prefix(length > 0 ? static_cast<std::size_t>(length) : 1);
    }
    return characters;
}

std::string encodeUtf8(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        utf8proc_uint8_t bytes[4];
        const auto length = utf8proc_encode_char(static_cast<utf8proc_int32_t>(character), bytes);
        text.append(bytes, bytes + length);
    }
    return text;
}

} // namespace zovav
