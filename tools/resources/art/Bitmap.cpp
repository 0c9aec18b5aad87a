/*
 * Turns a sprite into pixels and works on them. The sprite is first expanded to SVG text, which
 * librsvg draws through cairo straight into the pixel vector, so no copy is made. Measuring,
 * pasting and PNG encoding then read the same 32-bit words, with alpha in the top byte and rows
 * packed without gaps.
 */
#include "art/Bitmap.h"

#include <librsvg/rsvg.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "art/Drawing.h"
#include "art/Library.h"

namespace zovav {
namespace {

constexpr int kMaxSide = 4092;

} // namespace

Bitmap::Bitmap(int imageWidth, int imageHeight)
    : width(imageWidth), height(imageHeight), pixels(static_cast<size_t>(imageWidth) * imageHeight) {}

Bitmap Bitmap::render(const Library& library, const SpriteSource& sprite, double scale) {
    // Rounds fractional sizes up, so a sprite 10.5 units wide at scale 1 gets 11 pixels. The
    // document does not keep its aspect ratio, so the drawing stretches to fill them.
    const RsvgRectangle viewport{0, 0, std::ceil(sprite.width * scale), std::ceil(sprite.height * scale)};
    if (std::max(viewport.width, viewport.height) > kMaxSide) {
        throw library.errorAt(sprite.element, sprite.name + " is larger than a page");
    }
    Bitmap image(static_cast<int>(viewport.width), static_cast<int>(viewport.height));
    const std::string svg = expandDrawing(library, sprite);
    GError* error = nullptr;
    if (RsvgHandle* handle =
            rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error)) {
        // The surface only borrows the pixels, so it has to be destroyed before the image goes
        // anywhere else.
        cairo_surface_t* surface =
            cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(image.pixels.data()),
                                                CAIRO_FORMAT_ARGB32, image.width, image.height, image.width * 4);
        cairo_t* canvas = cairo_create(surface);
        rsvg_handle_render_document(handle, canvas, &viewport, &error);
        cairo_destroy(canvas);
        cairo_surface_destroy(surface);
        g_object_unref(handle);
    }
    // A failed parse and a failed render both end here, after cairo and librsvg objects are
    // released.
    if (error) {
        const std::string message = sprite.name + ": " + error->message;
        g_error_free(error);
        throw library.errorAt(sprite.element, message);
    }
    return image;
}

PixelBox Bitmap::visibleBounds() const {
    int left = width;
    int top = height;
    int right = -1;
    int bottom = -1;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (pixels[y * width + x] != 0) {
                left = std::min(left, x);
                top = std::min(top, y);
                right = std::max(right, x);
                bottom = y;
            }
        }
    }
    if (right < 0) {
        return {};
    }
    // Visible columns 3 to 5 in a width of 10 give left 2 and width min(7, 10) - 2 = 5, which is
    // columns 2 to 6.
    left = std::max(left - 1, 0);
    top = std::max(top - 1, 0);
    return {left, top, std::min(right + 2, width) - left, std::min(bottom + 2, height) - top};
}

int Bitmap::edgeAlpha() const {
    uint32_t most = 0;
    for (int y = 0; y < height; ++y) {
        const bool edgeRow = y == 0 || y == height - 1;
        // Inner rows jump from the first column straight to the last. In an image one pixel wide
        // the last-column test comes first, so the step is 1 and not 0, which would loop forever.
        for (int x = 0; x < width; x += edgeRow || x == width - 1 ? 1 : width - 1) {
            most = std::max(most, pixels[y * width + x] >> 24);
        }
    }
    return static_cast<int>(most);
}

// Nothing is checked here: `part` must not be empty, and the target needs `padding` pixels of room
// on every side of the pasted box.
void Bitmap::paste(const Bitmap& source, const PixelBox& part, int x, int y, int padding) {
    for (int row = -padding; row < part.height + padding; ++row) {
        const uint32_t* from = &source.pixels[(part.y + std::clamp(row, 0, part.height - 1)) * source.width + part.x];
        uint32_t* to = &pixels[(y + row) * width + x];
        for (int column = -padding; column < part.width + padding; ++column) {
            to[column] = from[std::clamp(column, 0, part.width - 1)];
        }
    }
}

std::string Bitmap::encodePng() const {
    png_image header{};
    header.version = PNG_IMAGE_VERSION;
    header.width = width;
    header.height = height;
    // A word 0xAARRGGBB lies in little-endian memory as B, G, R, A.
    header.format = PNG_FORMAT_BGRA;
    header.flags = PNG_IMAGE_FLAG_FAST;
    // Goes in as an upper bound for the buffer and comes back as the number of bytes written.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(header);
    const auto buffer = std::make_unique_for_overwrite<char[]>(size);
    if (!png_image_write_to_memory(&header, buffer.get(), &size, 0, pixels.data(), 0, nullptr)) {
        throw std::runtime_error(header.message);
    }
    return {buffer.get(), size};
}

} // namespace zovav
