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
    };

    explicit PackedAtlas(const Library& library);

    std::vector<Entry> entries;
    std::vector<Bitmap> pages;
};

} // namespace zovav
