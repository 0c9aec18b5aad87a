/*
 * Collects the code points that the given fonts map to a glyph into one set, then walks a UTF-8
 * text to find the first one outside it. The constructor does all the font reading, so later
 * lookups need neither FreeType nor the files.
 */
#include "translations/FontCoverage.h"

#include <memory>
#include <stdexcept>

#include <fmt/core.h>
#include <ft2build.h>
#include <utf8proc.h>
#include FT_FREETYPE_H

namespace zovav {

FontCoverage::FontCoverage(const std::vector<std::filesystem::path>& fonts) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) {
        throw std::runtime_error("Can't start FreeType");
    }
    // Closes the faces too.
    const std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> owner(library, FT_Done_FreeType);
    for (const std::filesystem::path& file : fonts) {
        FT_Face face = nullptr;
        if (FT_New_Face(library, file.c_str(), 0, &face) != 0) {
            throw std::runtime_error("Can't read the font " + file.string());
        }
        FT_UInt glyph = 0;
        // FreeType signals the end of the character map with glyph 0, not with a special code.
        for (FT_ULong code = FT_Get_First_Char(face, &glyph); glyph != 0; code = FT_Get_Next_Char(face, code, &glyph)) {
            characters_.insert(static_cast<char32_t>(code));
        }
    }
}

std::optional<std::string> FontCoverage::firstMissing(std::string_view text) const {
    while (!text.empty()) {
        utf8proc_int32_t code = 0;
        const utf8proc_ssize_t length =
            utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()), std::ssize(text), &code);
        // A negative length is an error code and must not reach remove_prefix, where it would
        // become a huge size.
        if (length < 0) {
            return "a byte that is not UTF-8";
        }
        if (!characters_.contains(static_cast<char32_t>(code))) {
            return fmt::format("{} (U+{:04X})", text.substr(0, static_cast<size_t>(length)), code);
        }
        text.remove_prefix(static_cast<size_t>(length));
    }
    return std::nullopt;
}

} // namespace zovav
