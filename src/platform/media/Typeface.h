#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>

namespace zovav {

/// The coverage of one glyph, top row first.
struct GlyphBitmap {
    glm::ivec2 size{};
    /// The bitmap's top left corner, seen from the pen on the baseline; y is up.
    glm::ivec2 corner{};
    std::vector<std::uint8_t> coverage;
};

/// One font file. Measures are unhinted and in ems, so a text has the same proportions at every size.
class Typeface {
public:
    /// Throws std::runtime_error when the file is not a font.
    explicit Typeface(const std::filesystem::path& file);
    ~Typeface();

    bool has(char32_t character) const;
    float advance(char32_t character) const;
    float kerning(char32_t left, char32_t right) const;

    /// The glyph at `pixelsPerEm` (which may differ by axis), widened on every side by `growth` ems.
    GlyphBitmap rasterise(char32_t character, glm::vec2 pixelsPerEm, float growth) const;

private:
    struct Handles;
    std::unique_ptr<Handles> handles_;
};

} // namespace zovav
