#pragma once

#include <string>
#include <vector>

#include "art/Image.h"

namespace zovav {

/// The sprites of one library, drawn, trimmed and packed into pages.
struct Atlas {
    struct Entry {
        const SpriteSource* source = nullptr;
        Image image;
        /// The part of `image` that is kept.
        PixelRect kept;
        size_t page = 0;
        int x = 0;
        int y = 0;
    };

    explicit Atlas(const Library& library);

    std::vector<Entry> entries;
    std::vector<Image> pages;
};

} // namespace zovav
