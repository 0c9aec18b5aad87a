#pragma once

#include "stage/widgets/Widget.h"

namespace zovav {

struct PlacedGlyph;
struct TextLayout;

/// Text in its node's rectangle. With a width it wraps; with a height as well (or `lines`) it shrinks to fit.
/// An axis that was given no size follows the text. Markup: `[u]..[/u]`, `[rrggbb]..[-]`.
class Label : public Widget {
public:
    enum class Align { Left, Center, Right };
    enum class VerticalAlign { Top, Center, Bottom };

    Label();
    ~Label() override;

    const std::string& text() const { return text_; }
    /// Shows the text as it is; translating is the caller's job.
    void setText(std::string_view text);
    void setNumber(long long number);
    /// The text as the player reads it, without markup.
    std::string plainText() const;
    /// `text` made safe to embed in markup, for names that players chose.
    static std::string escape(std::string_view text);
    void setMarkup(bool enabled);
    bool hasMarkup() const { return markup_; }

    /// The size asked for, in units; the text may be drawn smaller.
    float fontSize() const { return fontSize_; }
    void setFontSize(float size);
    /// The most lines to use; 0 for any number.
    void setMaxLines(int lines);
    int maxLines() const { return maxLines_; }
    void setOutline(float width, Color color);

    /// The size that the text takes as drawn.
    glm::vec2 textSize();
    /// The font size after shrinking.
    float fittedFontSize();
    /// Whether the text does not fit even at its smallest size, and so is cut short with an ellipsis.
    bool overflows();
    /// The middle of the gap before a character of the plain text, in the node's space.
    glm::vec2 caretPosition(int index);

    void draw(DrawList& list, const Affine& toWorld, Color tint) override;

protected:
    void configure(Attributes& attributes) override;
    void onResize() override;
    void onLayout() override;

private:
    const TextLayout& layout();
    void invalidate();
    glm::vec2 textOrigin() const;

    std::string text_;
    float fontSize_ = 40;
    std::optional<float> minFontSize_;
    float lineSpacing_ = 1;
    int maxLines_ = 0;
    Align align_ = Align::Center;
    VerticalAlign verticalAlign_ = VerticalAlign::Center;
    bool markup_ = true;
    float outlineWidth_ = 0;
    Color outlineColor_{0, 0, 0, 1};
    glm::vec2 shadowOffset_{0, 0};
    std::optional<Color> shadowColor_;

    /// The room given from outside; 0 on an axis that follows the text.
    glm::vec2 box_{0, 0};
    glm::vec2 lastSize_{0, 0};
    std::unique_ptr<TextLayout> layout_;
    std::vector<PlacedGlyph> painted_;
    bool stale_ = true;
};

} // namespace zovav
