/*
 * Escapes byte by byte, so a character of several UTF-8 bytes becomes several escapes.
 */
#include "framework/network/UrlEscape.h"

#include <fmt/format.h>

namespace zovav {

std::string escapeUrlComponent(std::string_view text) {
    constexpr std::string_view kUnreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string escaped;
    for (const char letter : text) {
        const bool isPlain = kUnreserved.find(letter) != std::string_view::npos;
        // Where char is signed, bytes from 0x80 up would format as negative numbers without the
        // cast.
        escaped += isPlain ? std::string(1, letter) : fmt::format("%{:02X}", static_cast<unsigned char>(letter));
    }
    return escaped;
}

} // namespace zovav
