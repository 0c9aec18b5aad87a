#pragma once

#include <compare>
#include <map>
#include <memory>
#include <vector>

#include "stage/draw/Rect.h"

namespace zovav {

class Texture;
class Typeface;

/// Rasterised glyphs, packed in rows on pages that all texts share.
class GlyphCache {
public:
    struct Key {
        char32_t character = 0;
        /// Pixels an em.
        int size = 0;
        /// The outline's width, in quarters of a pixel.
        int growth = 0;

        auto operator<=>(const Key&) const = default;
    };

    struct Glyph {
        /// Null for a character that leaves no mark.
        Texture* page = nullptr;
        /// In pixels from the pen, y up.
        Rect area;
        Rect uv;
    };

    GlyphCache();
    ~GlyphCache();

    const Glyph& get(const Key& key, const Typeface& typeface);

    /// Forgets everything once many sizes have piled up. A draw list still to be drawn must be drawn first, unless
    /// it is a picture's, which keeps the pages it uses.
    void trim();

private:
    Glyph rasterise(const Key& key, const Typeface& typeface);

    /// The top left corner of a free place on the last page.
    glm::ivec2 reserve(glm::ivec2 size);

    std::map<Key, Glyph> glyphs_;
    std::vector<std::shared_ptr<Texture>> pages_;
    glm::ivec2 cursor_{};
    int rowHeight_ = 0;
    std::size_t pageLimit_;
    int framesSinceEmptied_ = 0;
};

} // namespace zovav
