#include "art/PackedAtlas.h"

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <map>
#include <span>

#include "Build.h"
#include "art/Library.h"

namespace zovav {
namespace {

constexpr int kPageSide = 4096;
constexpr int kPadding = 2;
constexpr int kWidthStep = 32;

/// One way to place boxes on a page.
struct Layout {
    std::vector<stbrp_rect> boxes;
    int width = 0;
    int height = 0;
    int areaLeftOver = 0;
};

Layout layOut(std::vector<stbrp_rect> boxes, int maxWidth) {
    std::vector<stbrp_node> nodes(maxWidth);
    stbrp_context packer;
    stbrp_init_target(&packer, maxWidth, kPageSide, nodes.data(), maxWidth);
    stbrp_pack_rects(&packer, boxes.data(), static_cast<int>(boxes.size()));
    Layout layout{std::move(boxes)};
    for (const stbrp_rect& box : layout.boxes) {
        if (box.was_packed) {
            layout.width = std::max(layout.width, box.x + box.w);
            layout.height = std::max(layout.height, box.y + box.h);
        } else {
            layout.areaLeftOver += box.w * box.h;
        }
    }
    return layout;
}

/// A page's gaps take as much memory as its pictures, so many widths are tried.
Layout findTightestLayout(const std::vector<stbrp_rect>& boxes) {
    const auto cost = [](const Layout& layout) { return std::pair(layout.areaLeftOver, layout.width * layout.height); };
    const int widest = std::ranges::max(boxes, {}, &stbrp_rect::w).w;
    Layout best = layOut(boxes, kPageSide);
    for (int width = widest; width < kPageSide; width += kWidthStep) {
        if (Layout layout = layOut(boxes, width); cost(layout) < cost(best)) {
            best = std::move(layout);
        }
    }
    return best;
}

/// Packs as many of `waiting` as fit on one page, no larger than they need, and leaves the others in the list.
void fillPage(PackedAtlas& atlas, std::vector<stbrp_rect>& waiting) {
    const Layout layout = findTightestLayout(waiting);
    waiting = layout.boxes;
    const auto left =
        std::stable_partition(waiting.begin(), waiting.end(), [](const stbrp_rect& box) { return box.was_packed; });
    const std::span<const stbrp_rect> packed(waiting.begin(), left);
    Bitmap& page = atlas.pages.emplace_back(layout.width, layout.height);
    atlas.pixelPages.push_back(atlas.entries[packed.front().id].keepPixels);
    for (const stbrp_rect& box : packed) {
        PackedAtlas::Entry& entry = atlas.entries[box.id];
        entry.page = atlas.pages.size() - 1;
        entry.x = box.x + kPadding;
        entry.y = box.y + kPadding;
        page.paste(entry.image, entry.kept, entry.x, entry.y, kPadding);
    }
    waiting.erase(waiting.begin(), left);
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
        // Drawn again, larger, until what is found on the canvas comes out that many pixels: the soft edge that a
        // small drawing measures with it is too large a share the first time.
        double scale = source.scale;
        for (int pass = 0; pass < 2 && source.drawnSide > 0; ++pass) {
            scale *= source.drawnSide / std::max(entry.kept.width, entry.kept.height);
            entry.image = Bitmap::render(library, source, scale);
            entry.kept = entry.image.visibleBounds();
        }
        if (!source.trim) {
            entry.kept = {0, 0, entry.image.width, entry.image.height};
        }
    });
    pack();
}

void PackedAtlas::pack() {
    pages.clear();
    pixelPages.clear();
    // Sprites kept as pixels share pages with none that are not, but stay with their group.
    std::map<std::pair<std::string, bool>, std::vector<stbrp_rect>> groups;
    for (size_t index = 0; index < entries.size(); ++index) {
        Entry& entry = entries[index];
        if (entry.source->ownPage) {
            entry.page = pages.size();
            pages.emplace_back(entry.kept.width, entry.kept.height).paste(entry.image, entry.kept, 0, 0, 0);
            pixelPages.push_back(entry.keepPixels);
            continue;
        }
        stbrp_rect& box = groups[{entry.source->pageGroup, entry.keepPixels}].emplace_back();
        box.id = static_cast<int>(index);
        box.w = entry.kept.width + 2 * kPadding;
        box.h = entry.kept.height + 2 * kPadding;
    }
    for (auto& [name, waiting] : groups) {
        while (!waiting.empty()) {
            fillPage(*this, waiting);
        }
    }
}

} // namespace zovav
