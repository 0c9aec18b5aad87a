#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zovav {

class Library;
struct SpriteSource;

struct PixelBox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// Premultiplied ARGB pixels, row by row from the top.
struct Bitmap {
    Bitmap() = default;
    Bitmap(int imageWidth, int imageHeight);

    /// Draws a sprite at `scale` pixels per unit.
    static Bitmap render(const Library& library, const SpriteSource& sprite, double scale);

    /// The box around all that is visible, with one clear pixel to spare where there is room. Empty for a blank image.
    PixelBox visibleBounds() const;

    /// The most opaque alpha, 0 to 255, on the image's outermost rows and columns: what its canvas cuts off.
    int edgeAlpha() const;

    /// Copies `part` of `source` to (x, y) and repeats its edge `padding` pixels outward, so that filtering
    /// never reaches a neighbour.
    void paste(const Bitmap& source, const PixelBox& part, int x, int y, int padding);

    /// An RGBA file with the colours left premultiplied.
    std::string encodePng() const;

    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;
};

} // namespace zovav
