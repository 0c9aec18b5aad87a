/*
 * Rasterises each glyph when `get` first meets its key and packs it into shared coverage pages.
 * `rasterise` takes a place on the last page from `reserve`, copies the coverage there and returns
 * where to draw it and from which part of the page. Glyphs point into `pages_` without owning
 * them, so `trim` has to empty both together.
 */
#include "stage/draw/GlyphCache.h"

#include <algorithm>

#include "platform/media/Image.h"
#include "platform/media/Typeface.h"
#include "stage/draw/Texture.h"

namespace zovav {
namespace {

constexpr glm::ivec2 kPageSize{1024, 1024};
constexpr std::size_t kFirstPageLimit = 2;

/// Small glyphs get twice the columns, so that they stay sharp and evenly spaced between pixels.
constexpr int kLargestOversampledSize = 48;

} // namespace

GlyphCache::GlyphCache() : pageLimit_(kFirstPageLimit) {}

GlyphCache::~GlyphCache() = default;

// Blank and oversized characters are cached too, with a null page, so they aren't rasterised at
// every request. The reference holds until `trim` empties the map.
const GlyphCache::Glyph& GlyphCache::get(const Key& key, const Typeface& typeface) {
    auto found = glyphs_.find(key);
    if (found == glyphs_.end()) {
        found = glyphs_.emplace(key, rasterise(key, typeface)).first;
    }
    return found->second;
}

// With a limit of 2, a third page empties the cache, unless this is the first call since the last
// emptying: then the limit becomes 4.
void GlyphCache::trim() {
    ++framesSinceEmptied_;
    if (pages_.size() <= pageLimit_) {
        return;
    }
    if (framesSinceEmptied_ == 1) {
        // A single frame needs this much; emptying would only rasterise it all again.
        pageLimit_ = pages_.size() + 1;
        return;
    }
    glyphs_.clear();
    pages_.clear();
    framesSinceEmptied_ = 0;
}

GlyphCache::Glyph GlyphCache::rasterise(const Key& key, const Typeface& typeface) {
    const float size = static_cast<float>(key.size);
    const glm::vec2 oversampling{key.size <= kLargestOversampledSize ? 2.0f : 1.0f, 1.0f};
    // The growth goes from quarter pixels to ems: 6 at size 30 is 1.5 pixels, or 0.05 em.
    const GlyphBitmap bitmap =
        typeface.rasterise(key.character, size * oversampling, static_cast<float>(key.growth) / 4.0f / size);
    // The clear margin of one pixel is drawn too: it is what the edges fade into.
    const glm::ivec2 padded = bitmap.size + 2;
    if (bitmap.coverage.empty() || padded.x > kPageSize.x || padded.y > kPageSize.y) {
        return {};
    }

    // The extra pixel keeps neighbours apart, so that filtering at an edge doesn't pick up the
    // next glyph.
    const glm::ivec2 place = reserve(padded + 1);
    std::vector<std::uint8_t>& pixels = pages_.back()->editCoverage({place, padded});
    auto coverage = bitmap.coverage.begin();
    for (int y = 1; y <= bitmap.size.y; ++y) {
        std::copy_n(coverage, bitmap.size.x,
                    pixels.begin() + static_cast<std::ptrdiff_t>(place.y + y) * kPageSize.x + place.x + 1);
        coverage += bitmap.size.x;
    }

    // A corner of (3, 20) and a 10 by 12 bitmap give (2, 7); with doubled columns the area then
    // spans 1 to 7 across.
    const glm::vec2 bottomLeft(bitmap.corner.x - 1, bitmap.corner.y + 1 - padded.y);
    const glm::vec2 page(kPageSize);
    return {pages_.back().get(),
            {bottomLeft / oversampling, (bottomLeft + glm::vec2(padded)) / oversampling},
            {glm::vec2(place.x, place.y + padded.y) / page, glm::vec2(place.x + padded.x, place.y) / page}};
}

glm::ivec2 GlyphCache::reserve(glm::ivec2 size) {
    if (cursor_.x + size.x > kPageSize.x) {
        cursor_ = {0, cursor_.y + rowHeight_};
        rowHeight_ = 0;
    }
    // True after `trim` as well, which leaves the old cursor standing.
    if (pages_.empty() || cursor_.y + size.y > kPageSize.y) {
        pages_.push_back(Texture::coverage(kPageSize));
        cursor_ = {};
        rowHeight_ = 0;
    }
    const glm::ivec2 place = cursor_;
    cursor_.x += size.x;
    rowHeight_ = std::max(rowHeight_, size.y);
    return place;
}

} // namespace zovav
