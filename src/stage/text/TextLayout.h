#pragma once

#include "stage/text/Markup.h"

#include <glm/vec2.hpp>

#include <string_view>

namespace zovav {

/// A text broken into lines and shrunk to fit. Positions count from the top left corner of its `size`, y up.
struct TextLayout {
    struct Options {
        float fontSize = 40;
        float minFontSize = 20;
        /// 0 on an axis without a limit.
        glm::vec2 room{0, 0};
        /// 0 for any number.
        int maxLines = 0;
        float lineSpacing = 1;
        /// Where shorter lines lie: 0 left, 1 right.
        float align = 0.5f;
    };

    struct Glyph {
        StyledCharacter styled;
        /// On the baseline.
        glm::vec2 pen{0, 0};
        float advance = 0;
    };

    static TextLayout of(const StyledText& text, const Options& options);

    /// Japanese is told from Chinese by its kana.
    static bool isJapanese(std::u32string_view text);
    /// Whether a Japanese line may end between these two characters without splitting a phrase: a word with the
    /// particles and endings that follow it.
    static bool endsJapanesePhrase(char32_t left, char32_t right);

    /// One for each character of the text, blanks and line breaks included, unless it overflows.
    std::vector<Glyph> glyphs;
    glm::vec2 size{0, 0};
    float fontSize = 0;
    int lineCount = 0;
    /// It did not fit at the smallest size, and ends in an ellipsis.
    bool overflows = false;
};

} // namespace zovav
