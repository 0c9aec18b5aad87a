#pragma once

#include <memory>
#include <span>

#include "framework/core/Singleton.h"
#include "stage/draw/Affine.h"
#include "stage/draw/Color.h"

namespace zovav {

class DrawList;

/// One character of a laid-out text: the pen's place on the baseline, in the label's own units.
struct PlacedGlyph {
    char32_t character = 0;
    glm::vec2 pen{};
    Color color;
};

/// How a laid-out text is drawn. Lengths are in the label's own units.
struct TextPaint {
    /// The size of an em.
    float size = 40.0f;
    float alpha = 1.0f;

    float outlineWidth = 0.0f;
    Color outlineColor = Color::clear();

    /// The shadow has the shape of the outlined text.
    glm::vec2 shadowOffset{};
    Color shadowColor = Color::clear();
};

/// The game's rounded typeface, with a fallback for Japanese and Chinese. Measuring needs no GPU; glyphs are
/// rasterised when drawn, at the size they have in the window.
class Font : public Singleton<Font> {
public:
    /// Measures in ems: multiply by the text's size.
    static constexpr float kAscent = 0.96f;
    static constexpr float kDescent = 0.24f;
    static constexpr float kLineHeight = kAscent + kDescent;
    static constexpr float kCapHeight = 0.78f;
    static constexpr float kUnderlineOffset = -0.16f;
    static constexpr float kUnderlineThickness = 0.07f;

    Font();
    ~Font();

    /// Whether either typeface has the character.
    bool has(char32_t character);

    /// How far the pen moves past the character, in ems.
    float advance(char32_t character);

    /// What to add to the pen between two neighbours, in ems.
    float kerning(char32_t left, char32_t right);

    /// Draws the shadows, then the outlines, then the letters.
    void draw(DrawList& list, std::span<const PlacedGlyph> glyphs, const TextPaint& paint, const Affine& transform);

    /// Empties the glyph cache if it has grown large. The renderer calls this between frames.
    void trimCache();

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace zovav
