/*
 * Collects the sprites that match the patterns from every atlas, renders them in parallel, sets
 * them in rows and paints them with their names onto one cairo surface, which is saved as a PNG.
 * The tiles own their pixels until the picture is written. Positions are known only after
 * rendering, because the layout depends on the size of each image.
 */
#include "art/ContactSheet.h"

#include <cairo.h>
#include <fnmatch.h>

#include <algorithm>

#include "Build.h"
#include "art/Bitmap.h"
#include "art/Library.h"

namespace zovav {
namespace {

constexpr int kSheetWidth = 1900;
constexpr int kGap = 6;
constexpr int kCaptionHeight = 14;
constexpr int kCaptionLetterWidth = 6;

struct Tile {
    std::string name;
    Bitmap image;
    int x = 0;
    int y = 0;
};

std::vector<Tile> renderMatching(const Path& artDir, const std::vector<std::string>& patterns, double zoom) {
    // Without flags, `*` in fnmatch also matches a slash, so "ui*" finds "ui/app-icon". A pattern
    // that fits a sheet's file name selects all the sprites in that sheet.
    const auto matches = [&](const std::string& text) {
        return std::ranges::any_of(
            patterns, [&](const std::string& pattern) { return fnmatch(pattern.c_str(), text.c_str(), 0) == 0; });
    };
    std::vector<Tile> tiles;
    for (const std::string& atlas : Library::atlases(artDir)) {
        const Library library(Library::sheetsOf(artDir, atlas));
        std::vector<const SpriteSource*> chosen;
        for (const SpriteSource& sprite : library.sprites()) {
            if (matches(atlas + "/" + sprite.name) || matches(library.fileOf(sprite.element).filename().string())) {
                chosen.push_back(&sprite);
            }
        }
        const size_t first = tiles.size();
        // The slots exist before the parallel part starts, so each index writes to its own element
        // and the vector does not move meanwhile.
        tiles.resize(first + chosen.size());
        parallelFor(chosen.size(), [&](size_t index) {
            tiles[first + index] = {chosen[index]->name, Bitmap::render(library, *chosen[index], zoom)};
        });
    }
    return tiles;
}

/// Sets the tiles in rows and returns the box that they take.
PixelBox arrange(std::vector<Tile>& tiles) {
    PixelBox bounds;
    int x = kGap;
    int y = kGap;
    for (Tile& tile : tiles) {
        // A caption may be wider than its image: "app-icon" has 8 letters and reserves 48 pixels.
        const int width = std::max(tile.image.width, static_cast<int>(tile.name.size()) * kCaptionLetterWidth);
        // The first tile of a row stays even if it is wider than the sheet; otherwise it would
        // leave an empty row behind. The box then grows beyond kSheetWidth.
        if (x > kGap && x + width > kSheetWidth) {
            x = kGap;
            // The height so far already includes the tallest tile, its caption and the gap, so the
            // new row starts right below.
            y = bounds.height;
        }
        tile.x = x;
        tile.y = y;
        x += width + kGap;
        bounds.width = std::max(bounds.width, x);
        bounds.height = std::max(bounds.height, y + tile.image.height + kCaptionHeight + kGap);
    }
    return bounds;
}

} // namespace

void writeContactSheet(const Path& artDir, const std::vector<std::string>& patterns, double zoom, const Path& picture) {
    std::vector<Tile> tiles = renderMatching(artDir, patterns, zoom);
    if (tiles.empty()) {
        throw std::runtime_error("no sprite matches");
    }
    const PixelBox bounds = arrange(tiles);
    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, bounds.width, bounds.height);
    cairo_t* canvas = cairo_create(sheet);
    cairo_set_source_rgb(canvas, 0.255, 0.208, 0.447); // The board's colour.
    cairo_paint(canvas);
    cairo_set_font_size(canvas, 11);
    for (Tile& tile : tiles) {
        Bitmap& image = tile.image;
        cairo_surface_t* sprite =
            cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(image.pixels.data()),
                                                CAIRO_FORMAT_ARGB32, image.width, image.height, image.width * 4);
        cairo_set_source_surface(canvas, sprite, tile.x, tile.y);
        cairo_paint(canvas);
        // Replaces the sprite as the canvas source, so that the caption is drawn in a plain colour
        // and the canvas lets go of the sprite's surface.
        cairo_set_source_rgb(canvas, 0.8, 0.8, 0.9);
        // Text is placed by its baseline, here 3 pixels above the bottom of the caption strip to
        // leave room for descenders.
        cairo_move_to(canvas, tile.x, tile.y + image.height + kCaptionHeight - 3);
        cairo_show_text(canvas, tile.name.c_str());
        cairo_surface_destroy(sprite);
    }
    const cairo_status_t status = cairo_surface_write_to_png(sheet, picture.c_str());
    cairo_destroy(canvas);
    cairo_surface_destroy(sheet);
    // Checked only after both cairo objects are released, so the exception does not leak them.
    if (status != CAIRO_STATUS_SUCCESS) {
        throw SourceError(picture, 1, cairo_status_to_string(status));
    }
}

} // namespace zovav
