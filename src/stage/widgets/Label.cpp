/*
 * Lays out, measures and draws a text. Setters only store their value and mark the layout stale;
 * layout() rebuilds it the next time that something asks for it, so several changes in a row cost
 * one rebuild. The measuring methods, the layout pass and draw() all go through layout(). The size
 * works in both directions: onResize() notes the room given from outside, and onLayout() gives the
 * node the text's own size on an axis without such room.
 */
#include "stage/widgets/Label.h"

#include "stage/draw/DrawList.h"
#include "stage/draw/Font.h"
#include "stage/templates/Attributes.h"
#include "stage/text/TextLayout.h"
#include "stage/text/Utf8.h"

#include <algorithm>

namespace zovav {

namespace {

/// The alignments are listed from the start of their axis to its end.
template <class Alignment>
float fractionOf(Alignment alignment) {
    // Relies on the order of the enumerators: Left or Top gives 0, Center 0.5, Right or Bottom 1.
    // A new enumerator in between would shift the fractions.
    return static_cast<float>(alignment) / 2;
}

} // namespace

// The layout object exists from the start, so layout() can assign into it without a null check.
Label::Label() : layout_(std::make_unique<TextLayout>()) {
    requestLayout();
}

// Defined here because the header only declares TextLayout and PlacedGlyph, and destroying the
// members that hold them needs the whole types.
Label::~Label() = default;

// An unchanged text keeps its layout, so a caller may set the same text every frame at the cost of
// a comparison.
void Label::setText(std::string_view text) {
    if (text_ != text) {
        text_ = text;
        invalidate();
    }
}

void Label::setNumber(long long number) {
    setText(std::to_string(number));
}

std::string Label::plainText() const {
    if (!markup_) {
        return text_;
    }
    std::u32string characters;
    for (const StyledCharacter& styled : parseMarkup(text_)) {
        characters += styled.character;
    }
    return encodeUtf8(characters);
}

// Doubles each opening bracket, so `a[b` becomes `a[[b`; a closing bracket stays as it is.
std::string Label::escape(std::string_view text) {
    std::string escaped;
    for (const char character : text) {
        escaped.append(character == '[' ? 2 : 1, character);
    }
    return escaped;
}

void Label::setMarkup(bool enabled) {
    markup_ = enabled;
    invalidate();
}

void Label::setFontSize(float size) {
    fontSize_ = size;
    invalidate();
}

void Label::setMaxLines(int lines) {
    maxLines_ = lines;
    invalidate();
}

void Label::setOutline(float width, Color color) {
    outlineWidth_ = width;
    outlineColor_ = color;
    invalidate();
}

// The outline widens the text on both sides but adds nothing to its height. An empty text has no
// width, not even the outline's, but keeps the height that its layout reports.
glm::vec2 Label::textSize() {
    const TextLayout& laidOut = layout();
    return laidOut.glyphs.empty() ? glm::vec2(0, laidOut.size.y) : laidOut.size + glm::vec2(2 * outlineWidth_, 0);
}

float Label::fittedFontSize() {
    return layout().fontSize;
}

bool Label::overflows() {
    return layout().overflows;
}

// Takes any index: a negative one counts as 0, and one past the last glyph gives the place after
// it. With three glyphs, index 3 takes the pen of glyph 2 and adds its advance.
glm::vec2 Label::caretPosition(int index) {
    const TextLayout& laidOut = layout();
    // Without a glyph to measure from, the caret stands half the layout's height below the origin.
    // The layout() call above must come first, since textOrigin() reads the layout without
    // refreshing it.
    if (laidOut.glyphs.empty()) {
        return textOrigin() - glm::vec2(0, laidOut.size.y / 2);
    }
    const int last = static_cast<int>(laidOut.glyphs.size()) - 1;
    const TextLayout::Glyph& glyph = laidOut.glyphs[static_cast<std::size_t>(std::clamp(index, 0, last))];
    return textOrigin() + glyph.pen +
           glm::vec2(index > last ? glyph.advance : 0, Font::kCapHeight / 2 * laidOut.fontSize);
}

void Label::configure(Attributes& attributes) {
    Widget::configure(attributes);
    attributes.readText("text", text_);
    // Goes into the same string as `text` and is read after it, so `raw` wins where both are
    // given.
    attributes.read("raw", text_);
    attributes.read("markup", markup_);
    attributes.read("fontSize", fontSize_);
    attributes.read("minFontSize", minFontSize_);
    attributes.read("lines", maxLines_);
    attributes.read("lineSpacing", lineSpacing_);
    attributes.read("align", align_, {{"left", Align::Left}, {"center", Align::Center}, {"right", Align::Right}});
    attributes.read(
        "valign", verticalAlign_,
        {{"top", VerticalAlign::Top}, {"center", VerticalAlign::Center}, {"bottom", VerticalAlign::Bottom}});
    attributes.read("outline", outlineWidth_);
    attributes.read("outlineColor", outlineColor_);
    attributes.read("shadow", shadowOffset_);
    attributes.read("shadowColor", shadowColor_);
    if (lineSpacing_ <= 0) {
        attributes.fail("lineSpacing", "lineSpacing must be above 0");
    }
    invalidate();
}

// Two things are due after a change: the glyphs, rebuilt on demand by layout(), and the node's
// size, set later by onLayout().
void Label::invalidate() {
    stale_ = true;
    requestLayout();
}

void Label::onResize() {
    // A side that differs from what the label last chose for itself was given from outside.
    for (const int axis : {0, 1}) {
        // Without this comparison the label would take its own size for a given one and stop
        // following its text. If it chose a width of 120 and the node now has 200, box_.x becomes
        // 200 and the text wraps there.
        if (node().size()[axis] != lastSize_[axis]) {
            box_[axis] = lastSize_[axis] = node().size()[axis];
            invalidate();
        }
    }
}

void Label::onLayout() {
    const glm::vec2 size = textSize();
    // Recorded before the node is resized, so that onResize() finds no difference and leaves box_
    // alone.
    lastSize_ = {box_.x > 0 ? box_.x : size.x, box_.y > 0 ? box_.y : size.y};
    node().setSize(lastSize_);
}

// The reference stays valid, but what it refers to is replaced by the first call after a change.
const TextLayout& Label::layout() {
    if (stale_) {
        stale_ = false;
        // 0 stands for a width that was not given, so a box narrower than its outline is held at 1
        // instead. A box of 100 with an outline of 3 leaves 94 for the text.
        const float width = box_.x > 0 ? std::max(1.0f, box_.x - 2 * outlineWidth_) : 0;
        *layout_ = TextLayout::of(markup_ ? parseMarkup(text_) : withoutMarkup(text_),
                                  {.fontSize = fontSize_,
                                   .minFontSize = minFontSize_.value_or(fontSize_ / 2),
                                   .room = {width, box_.y},
                                   .maxLines = maxLines_,
                                   .lineSpacing = lineSpacing_,
                                   .align = fractionOf(align_)});
    }
    return *layout_;
}

// The top left corner of the text block, inside the outline. In an area 200 wide, a centred text
// of 100 with an outline of 2 has 96 to spare and starts at 2 + 48 = 50. Reads layout_ as it is,
// so layout() must have been called since the last change.
glm::vec2 Label::textOrigin() const {
    const Rect area = node().rect();
    const glm::vec2 spare = area.size() - layout_->size - glm::vec2(2 * outlineWidth_, 0);
    return {area.min.x + outlineWidth_ + spare.x * fractionOf(align_),
            area.max.y - spare.y * fractionOf(verticalAlign_)};
}

void Label::draw(DrawList& list, const Affine& toWorld, Color tint) {
    const TextLayout& laidOut = layout();
    const Affine transform = toWorld * Affine::translation(textOrigin());
    const float em = laidOut.fontSize;
    // The opacity is passed on once for the whole text, so inks are made opaque first; a colour
    // from markup changes the hue but not the fading.
    const float alpha = color().a * tint.a;
    const Color shade = tint.withAlpha(1);

    painted_.clear();
    for (const TextLayout::Glyph& glyph : laidOut.glyphs) {
        const Color ink = glyph.styled.color.value_or(color()).withAlpha(1) * shade;
        // Underlines are added in this loop and the letters after it, so letters lie over the
        // lines. Spaces are underlined too, which keeps the line unbroken between words.
        if (glyph.styled.underlined) {
            const glm::vec2 start = glyph.pen + glm::vec2(0, Font::kUnderlineOffset * em);
            list.addFill({start, start + glm::vec2(glyph.advance, Font::kUnderlineThickness * em)}, transform,
                         ink.withAlpha(alpha));
        }
        // A clear colour keeps its letters' room but draws nothing, outline and shadow included.
        const bool clear = glyph.styled.color && glyph.styled.color->a == 0;
        if (glyph.styled.character > U' ' && !clear) {
            painted_.push_back({glyph.styled.character, glyph.pen, ink});
        }
    }

    // Outline and shadow are given for the size asked for and shrink along with the text: at 20
    // instead of 40, an outline of 4 is drawn 2 wide.
    const float shrink = fontSize_ > 0 ? em / fontSize_ : 1;
    const bool hasShadow = shadowOffset_ != glm::vec2(0);
    const TextPaint paint{.size = em,
                          .alpha = alpha,
                          .outlineWidth = outlineWidth_ * shrink,
                          .outlineColor = outlineColor_ * shade,
                          .shadowOffset = shadowOffset_ * shrink,
                          .shadowColor = hasShadow ? shadowColor_.value_or(outlineColor_) * shade : Color::clear()};
    Font::Instance().draw(list, painted_, paint, transform);
}

} // namespace zovav
