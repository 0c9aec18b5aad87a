#pragma once

#include <string>
#include <vector>

#include "art/Bitmap.h"

namespace zovav {

/// The sprites of one library, drawn, trimmed and packed into pages.
struct PackedAtlas {
    struct Entry {
        const SpriteSource* source = nullptr;
        Bitmap image;
        /// The part of `image` that is kept.
        PixelBox kept;
        size_t page = 0;
        int x = 0;
        int y = 0;
        /// On pages of such sprites of its group, written as they are: blocks would spoil it.
        bool keepPixels = false;
    };

    explicit PackedAtlas(const Library& library);

    /// Lays the sprites out again, as `keepPixels` now says.
    void pack();

    std::vector<Entry> entries;
    std::vector<Bitmap> pages;
    /// For each page, whether it holds sprites to keep as pixels.
    std::vector<bool> pixelPages;
};

} // namespace zovav
