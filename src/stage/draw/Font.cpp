#include "stage/draw/Font.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <unordered_map>

#include "platform/Environment.h"
#include "platform/media/Typeface.h"
#include "stage/draw/DrawList.h"
#include "stage/draw/GlyphCache.h"

namespace zovav {
namespace {

/// Characters that the main typeface draws badly: its infinity is two rings apart, which reads as "oo".
constexpr std::array<char32_t, 1> kFromFallback{U'\u221E'};

/// Larger text is magnified from this size.
constexpr float kLargestRaster = 320.0f;

/// Letters are drawn this many ems heavier than the typefaces have them; an outline eats into them to the eye.
constexpr float kPlainGrowth = 0.01f;
constexpr float kOutlinedGrowth = 0.016f;

std::filesystem::path fontFile(const char* name) {
    return environment().resourceDir / "fonts" / name;
}

/// Rounds a transform's magnification up to a half octave, so that a pulsing label needs few sizes of glyphs.
float rasterScale(const Affine& transform) {
    const float scale = std::sqrt(std::abs(transform.determinant()));
    return std::exp2(std::ceil(std::log2(std::max(scale, 0.25f)) * 2.0f - 0.1f) / 2.0f);
}

} // namespace

struct Font::State {
    struct Character {
        const Typeface* typeface;
        float advance;
    };

    Typeface main{fontFile("main.ttf")};
    std::optional<Typeface> fallback;
    std::unordered_map<char32_t, Character> characters;
    std::unordered_map<std::uint64_t, float> kernings;
    GlyphCache cache;
    std::vector<Vertex> corners;

    const Character& find(char32_t code) {
        auto found = characters.find(code);
        if (found == characters.end()) {
            const Typeface& typeface = typefaceFor(code);
            found = characters.emplace(code, Character{&typeface, typeface.advance(code)}).first;
        }
        return found->second;
    }

    const Typeface& typefaceFor(char32_t code) {
        if (main.has(code) && std::ranges::find(kFromFallback, code) == kFromFallback.end()) {
            return main;
        }
        if (!fallback) {
            fallback.emplace(fontFile("fallback.ttc"));
        }
        return *fallback;
    }

    /// Draws every glyph widened by `widening` units, in `color` or else in its own.
    void drawLayer(DrawList& list, std::span<const PlacedGlyph> glyphs, const TextPaint& paint, const Affine& transform,
                   float widening, std::optional<Color> color) {
        const Viewport& viewport = list.viewport();
        const float size = std::clamp(std::round(paint.size * viewport.pixelsPerUnit() * rasterScale(transform)), 1.0f,
                                      kLargestRaster);
        const glm::vec2 right = transform.xAxis * (paint.size / size);
        const glm::vec2 up = transform.yAxis * (paint.size / size);
        const bool isUpright = transform.xAxis.y == 0.0f && transform.yAxis.x == 0.0f;

        Texture* page = nullptr;
        corners.clear();
        for (const PlacedGlyph& placed : glyphs) {
            const Typeface& typeface = *find(placed.character).typeface;
            const GlyphCache::Glyph& glyph =
                cache.get({placed.character, static_cast<int>(size),
                           static_cast<int>(std::lround(widening / paint.size * size * 4.0f))},
                          typeface);
            if (glyph.page == nullptr) {
                continue;
            }
            if (glyph.page != page) {
                list.addQuads(page, corners);
                corners.clear();
                page = glyph.page;
            }

            glm::vec2 pen = transform.apply(placed.pen);
            if (isUpright) {
                // A baseline between two rows of pixels would blur every horizontal stroke.
                pen.y = viewport.toUnits({0.0f, std::round(viewport.toPixels(pen).y)}).y;
            }
            const Affine toStage{right, up, pen};
            const Rgba tint =
                premultiplied(color ? color->faded(paint.alpha * placed.color.a) : placed.color.faded(paint.alpha));
            for (const glm::vec2 corner : {glm::vec2(0, 0), glm::vec2(1, 0), glm::vec2(1, 1), glm::vec2(0, 1)}) {
                corners.push_back({toStage.apply(glyph.area.at(corner)), tint, glyph.uv.at(corner)});
            }
        }
        list.addQuads(page, corners);
    }
};

Font::Font() : state_(std::make_unique<State>()) {}

Font::~Font() = default;

bool Font::has(char32_t character) {
    return state_->find(character).typeface->has(character);
}

float Font::advance(char32_t character) {
    return state_->find(character).advance;
}

float Font::kerning(char32_t left, char32_t right) {
    if (state_->find(left).typeface != &state_->main || state_->find(right).typeface != &state_->main) {
        return 0.0f;
    }
    const auto [entry, isNew] = state_->kernings.try_emplace(std::uint64_t{left} << 32 | right);
    if (isNew) {
        entry->second = state_->main.kerning(left, right);
    }
    return entry->second;
}

void Font::draw(DrawList& list, std::span<const PlacedGlyph> glyphs, const TextPaint& paint, const Affine& transform) {
    if (paint.alpha <= 0.0f || paint.size <= 0.0f || transform.determinant() == 0.0f) {
        return;
    }
    const float outline = paint.outlineColor.a > 0.0f ? std::max(paint.outlineWidth, 0.0f) : 0.0f;
    const float weight = (outline > 0.0f ? kOutlinedGrowth : kPlainGrowth) * paint.size;
    // The layers beneath the letters take the alpha twice, or they would show through as a dark smudge.
    if (paint.shadowColor.a > 0.0f) {
        state_->drawLayer(list, glyphs, paint, transform * Affine::translation(paint.shadowOffset), weight + outline,
                          paint.shadowColor.faded(paint.alpha));
    }
    if (outline > 0.0f) {
        state_->drawLayer(list, glyphs, paint, transform, weight + outline, paint.outlineColor.faded(paint.alpha));
    }
    state_->drawLayer(list, glyphs, paint, transform, weight, std::nullopt);
}

void Font::trimCache() {
    state_->cache.trim();
}

} // namespace zovav
