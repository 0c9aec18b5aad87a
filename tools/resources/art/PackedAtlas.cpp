#include "art/PackedAtlas.h"

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <cmath>

#include "Build.h"
#include "art/Library.h"

namespace zovav {
namespace {

constexpr int kPageSide = 4096;
constexpr int kPadding = 2;

/// Packs as many of `waiting` as fit on one page, no larger than they need, and leaves the others in the list.
void fillPage(PackedAtlas& atlas, std::vector<stbrp_rect>& waiting) {
    double area = 0;
    int widest = 0;
    for (const stbrp_rect& box : waiting) {
        area += box.w * box.h;
        widest = std::max(widest, box.w);
    }
    const int width = std::clamp(static_cast<int>(std::sqrt(area) * 1.15), widest, kPageSide);
    std::vector<stbrp_node> nodes(width);
    stbrp_context packer;
    stbrp_init_target(&packer, width, kPageSide, nodes.data(), width);
    stbrp_pack_rects(&packer, waiting.data(), static_cast<int>(waiting.size()));

    const auto left = std::ranges::stable_partition(waiting, [](const stbrp_rect& box) { return box.was_packed; });
    const std::ranges::subrange packed(waiting.begin(), left.begin());
    int usedWidth = 0;
    int usedHeight = 0;
    for (const stbrp_rect& box : packed) {
        usedWidth = std::max(usedWidth, box.x + box.w);
        usedHeight = std::max(usedHeight, box.y + box.h);
    }
    Bitmap& page = atlas.pages.emplace_back(usedWidth, usedHeight);
    for (const stbrp_rect& box : packed) {
        PackedAtlas::Entry& entry = atlas.entries[box.id];
        entry.page = atlas.pages.size() - 1;
        entry.x = box.x + kPadding;
        entry.y = box.y + kPadding;
        page.paste(entry.image, entry.kept, entry.x, entry.y, kPadding);
    }
    waiting.erase(packed.begin(), packed.end());
}

} // namespace

PackedAtlas::PackedAtlas(const Library& library) : entries(library.sprites().size()) {
    parallelFor(entries.size(), [&](size_t index) {
        const SpriteSource& source = library.sprites()[index];
        Entry& entry = entries[index];
        entry.source = &source;
        entry.image = Bitmap::render(library, source, source.scale);
        entry.kept = entry.image.visibleBounds();
        if (entry.kept.width == 0) {
            throw library.errorAt(source.element, source.name + " draws nothing");
        }
        if (!source.trim) {
            entry.kept = {0, 0, entry.image.width, entry.image.height};
        }
    });
    std::vector<stbrp_rect> waiting;
    for (size_t index = 0; index < entries.size(); ++index) {
        Entry& entry = entries[index];
        if (entry.source->ownPage) {
            entry.page = pages.size();
            pages.emplace_back(entry.kept.width, entry.kept.height).paste(entry.image, entry.kept, 0, 0, 0);
            continue;
        }
        stbrp_rect& box = waiting.emplace_back();
        box.id = static_cast<int>(index);
        box.w = entry.kept.width + 2 * kPadding;
        box.h = entry.kept.height + 2 * kPadding;
    }
    while (!waiting.empty()) {
        fillPage(*this, waiting);
    }
}

} // namespace zovav
