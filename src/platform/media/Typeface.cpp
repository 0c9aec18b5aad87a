/*
 * Measures characters in ems and draws them as coverage bitmaps, optionally thickened by a rounded
 * outline. `rasterise` loads a glyph into the face, and `Handles::render` works on a copy of it,
 * so the load must come first. The measures take glyph indices from FreeType to HarfBuzz, which
 * agree because both read the first face of the same file. Even the const methods change the
 * shared face, stroker or buffer, so one typeface must not be used by two threads at once.
 */
#include "platform/media/Typeface.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H
#include <hb.h>

namespace zovav {
namespace {

/// Outlines are widened at this many 26.6 units an em, and only then scaled to their pixel size.
constexpr float kWorkingEm = 256.0f * 64.0f;

using Glyph = std::unique_ptr<FT_GlyphRec, decltype(&FT_Done_Glyph)>;

/// Adds the glyph's coverage to `bitmap`, which must be at least as large.
void merge(GlyphBitmap& bitmap, const FT_BitmapGlyphRec& glyph) {
    // `corner` and `left`/`top` place the top left pixel relative to the glyph's origin, with y
    // upwards, while rows run downwards; hence the swapped subtraction for y. A corner of (-2, 12)
    // and a glyph at (0, 10) give an offset of (2, 2).
    const glm::ivec2 offset{glyph.left - bitmap.corner.x, bitmap.corner.y - glyph.top};
    const int rows = std::min(static_cast<int>(glyph.bitmap.rows), bitmap.size.y - offset.y);
    const int columns = std::min(static_cast<int>(glyph.bitmap.width), bitmap.size.x - offset.x);
    for (int y = std::max(0, -offset.y); y < rows; ++y) {
        for (int x = std::max(0, -offset.x); x < columns; ++x) {
            std::uint8_t& target =
                bitmap.coverage[static_cast<std::size_t>(y + offset.y) * bitmap.size.x + x + offset.x];
            // The stroke and the filling overlap, so the sum stops at 255 instead of wrapping
            // round.
            target = static_cast<std::uint8_t>(std::min(255, target + glyph.bitmap.buffer[y * glyph.bitmap.pitch + x]));
        }
    }
}

} // namespace

/// FreeType draws the glyphs; HarfBuzz reads the measures, as only it understands OpenType kerning.
struct Typeface::Handles {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    FT_Stroker stroker = nullptr;
    hb_font_t* font = nullptr;
    hb_buffer_t* buffer = hb_buffer_create();

    // Also runs when the constructor of `Typeface` throws, with some handles still null. The face
    // needs no call of its own, as `FT_Done_FreeType` frees it with the library.
    ~Handles() {
        hb_buffer_destroy(buffer);
        hb_font_destroy(font);
        FT_Stroker_Done(stroker);
        FT_Done_FreeType(library);
    }

    /// The loaded glyph as a bitmap: its filled shape, or the band of `stroke` ems on both sides of its edges.
    Glyph render(glm::vec2 pixelsPerEm, float stroke) const {
        FT_Glyph glyph = nullptr;
        if (FT_Get_Glyph(face->glyph, &glyph) != 0) {
            return {nullptr, FT_Done_Glyph};
        }
        if (stroke > 0.0f) {
            FT_Stroker_Set(stroker, std::lround(stroke * kWorkingEm), FT_STROKER_LINECAP_ROUND,
                           FT_STROKER_LINEJOIN_ROUND, 0);
            FT_Glyph_Stroke(&glyph, stroker, 1);
        }
        // The matrix is in 16.16 fixed point. At 32 pixels an em the scale is 8192, or 0.125,
        // which takes the working em of 16384 units to 2048, that is 32 pixels of 64 units. A
        // stroke is scaled along with the shape.
        const glm::vec2 scale = pixelsPerEm * (64.0f / kWorkingEm * 65536.0f);
        FT_Matrix matrix{std::lround(scale.x), 0, 0, std::lround(scale.y)};
        FT_Glyph_Transform(glyph, &matrix, nullptr);
        const bool rendered = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, 1) == 0;
        // Ownership is taken only now because the conversion replaces the pointer when it
        // succeeds; when it fails, the outline is still there to be freed.
        Glyph owner(glyph, FT_Done_Glyph);
        if (!rendered) {
            owner.reset();
        }
        return owner;
    }
};

Typeface::Typeface(const std::filesystem::path& file) : handles_(std::make_unique<Handles>()) {
    // Each call needs the handles made by those before it. At 72 dots an inch a point is a pixel,
    // so the em becomes 256 pixels, the size that `render` scales from.
    if (FT_Init_FreeType(&handles_->library) != 0 ||
        FT_New_Face(handles_->library, file.c_str(), 0, &handles_->face) != 0 ||
        FT_Set_Char_Size(handles_->face, 0, static_cast<FT_F26Dot6>(kWorkingEm), 72, 72) != 0 ||
        FT_Stroker_New(handles_->library, &handles_->stroker) != 0) {
        throw std::runtime_error("Can't read the font " + file.string());
    }
    hb_blob_t* blob = hb_blob_create_from_file(file.c_str());
    hb_face_t* face = hb_face_create(blob, 0);
    // The font keeps its own reference to the face, and the face to the blob, so both local
    // references can be dropped at once.
    handles_->font = hb_font_create(face);
    hb_face_destroy(face);
    hb_blob_destroy(blob);
}

Typeface::~Typeface() = default;

bool Typeface::has(char32_t character) const {
    return FT_Get_Char_Index(handles_->face, character) != 0;
}

float Typeface::advance(char32_t character) const {
    const hb_position_t units =
        hb_font_get_glyph_h_advance(handles_->font, FT_Get_Char_Index(handles_->face, character));
    // HarfBuzz's default scale is the font's own units: 1200 units in an em of 2000 give 0.6.
    return static_cast<float>(units) / handles_->face->units_per_EM;
}

// Shapes the two characters together and takes off the plain advance of `left`. In an em of 1000
// units, a shaped advance of 560 against a plain 600 gives -0.04. Ligatures are off because they
// would join the pair into one glyph, leaving no distance to measure.
float Typeface::kerning(char32_t left, char32_t right) const {
    const std::array<std::uint32_t, 2> pair{left, right};
    const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
    hb_buffer_clear_contents(handles_->buffer);
    hb_buffer_add_utf32(handles_->buffer, pair.data(), 2, 0, 2);
    hb_buffer_guess_segment_properties(handles_->buffer);
    hb_shape(handles_->font, handles_->buffer, &noLigatures, 1);

    unsigned count = 0;
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(handles_->buffer, &count);
    if (count != 2) {
        return 0.0f;
    }
    return static_cast<float>(positions[0].x_advance + positions[1].x_offset) / handles_->face->units_per_EM -
           advance(left);
}

GlyphBitmap Typeface::rasterise(char32_t character, glm::vec2 pixelsPerEm, float growth) const {
    GlyphBitmap bitmap;
    if (FT_Load_Char(handles_->face, character, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) {
        return bitmap;
    }
    const Glyph outer = handles_->render(pixelsPerEm, growth);
    if (!outer) {
        return bitmap;
    }
    const auto& shape = *reinterpret_cast<FT_BitmapGlyph>(outer.get());
    bitmap.size = {shape.bitmap.width, shape.bitmap.rows};
    bitmap.corner = {shape.left, shape.top};
    bitmap.coverage.resize(static_cast<std::size_t>(bitmap.size.x) * static_cast<std::size_t>(bitmap.size.y));
    merge(bitmap, shape);
    // The stroke is only a band along the edges, so a thick letter would be hollow inside without
    // its filling. The glyph is still loaded, as `render` changed only its copy.
    if (growth > 0.0f) {
        if (const Glyph filling = handles_->render(pixelsPerEm, 0.0f)) {
            merge(bitmap, *reinterpret_cast<FT_BitmapGlyph>(filling.get()));
        }
    }
    return bitmap;
}

} // namespace zovav
