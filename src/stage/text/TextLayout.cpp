#include "stage/text/TextLayout.h"

#include "stage/draw/Font.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace zovav {

namespace {

constexpr float kShrinkStep = 0.96f;
constexpr char32_t kEllipsis = U'…';
constexpr std::u32string_view kNeverFirstInLine =
    U"!?:;,.)»、。，．！？：；）」』】〉》ー～…・々ゃゅょっャュョッァィゥェォ";
constexpr std::u32string_view kNeverLastInLine = U"(«（「『【〈《";
constexpr std::u32string_view kParticles = U"はがをにのでともへや";
constexpr std::u32string_view kEndsPhrase = U"!?:;,.)»、。，．！？：；）」』】〉》…～・";

bool isBlank(char32_t character) {
    return character == U' ' || character == U'\u3000' || character == U'\n';
}

/// Japanese and Chinese, which are written without spaces.
bool isIdeographic(char32_t character) {
    return character >= 0x2E80;
}

/// Katakana spells loanwords and names, each of which reads as one word.
bool isKatakana(char32_t character) {
    return character >= U'ァ' && character <= U'ー' && character != U'・';
}

bool canBreakBetween(char32_t left, char32_t right) {
    if (isBlank(right) || kNeverFirstInLine.find(right) != std::u32string_view::npos ||
        kNeverLastInLine.find(left) != std::u32string_view::npos || (isKatakana(left) && isKatakana(right))) {
        return false;
    }
    const bool isDigit = right >= U'0' && right <= U'9';
    // A number stays with the word before it, so that "place 1," or the "000" of "12 000" never starts a line alone.
    if (isBlank(left) && isDigit) {
        return false;
    }
    const bool afterHyphen = left == U'-' && !isDigit;
    return isBlank(left) || afterHyphen || isIdeographic(left) || isIdeographic(right);
}

bool isHiragana(char32_t character) {
    return character >= U'ぁ' && character <= U'ゟ';
}

bool isKana(char32_t character) {
    return character >= U'ぁ' && character <= U'ヿ';
}

struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;
};

struct Wrapping {
    std::vector<Line> lines;
    bool splitsWord = false;
};

/// A text measured in ems, so that any font size can be tried without asking the font again.
class MeasuredText {
public:
    explicit MeasuredText(const StyledText& text) : text_(text) {
        isJapanese_ = std::ranges::any_of(text, isKana, &StyledCharacter::character);
        Font& font = Font::Instance();
        float pen = 0;
        for (std::size_t i = 0; i < text.size(); ++i) {
            const char32_t character = text[i].character;
            const bool printed = character != U'\n';
            if (i > 0 && printed) {
                pen += font.kerning(text[i - 1].character, character);
            }
            starts_.push_back(pen);
            pen += printed ? font.advance(character) : 0;
            ends_.push_back(pen);
        }
    }

    float offset(const Line& line, std::size_t index) const { return starts_[index] - starts_[line.begin]; }
    float advance(std::size_t index) const { return ends_[index] - starts_[index]; }

    Line trimmed(Line line) const {
        while (line.end > line.begin && isBlank(text_[line.end - 1].character)) {
            --line.end;
        }
        return line;
    }

    /// Without trailing blanks.
    float width(const Line& line) const {
        const Line inked = trimmed(line);
        return inked.end > inked.begin ? ends_[inked.end - 1] - starts_[inked.begin] : 0;
    }

    Wrapping wrap(float maxWidth) const {
        Wrapping wrapping;
        std::size_t begin = 0;
        std::size_t lastBreak = 0;
        // Japanese lines end between phrases, and elsewhere only where a phrase is longer than the line.
        std::size_t lastPhraseBreak = 0;
        for (std::size_t i = 0; i < text_.size(); ++i) {
            const char32_t character = text_[i].character;
            if (character == U'\n') {
                wrapping.lines.push_back({begin, i + 1});
                begin = i + 1;
                continue;
            }
            if (i > begin && canBreakBetween(text_[i - 1].character, character)) {
                lastBreak = i;
                if (!isJapanese_ || TextLayout::endsJapanesePhrase(text_[i - 1].character, character)) {
                    lastPhraseBreak = i;
                }
            }
            while (!isBlank(character) && ends_[i] - starts_[begin] > maxWidth) {
                wrapping.splitsWord |= lastPhraseBreak <= begin;
                if (i == begin) {
                    break;
                }
                const std::size_t end = lastPhraseBreak > begin ? lastPhraseBreak : lastBreak > begin ? lastBreak : i;
                wrapping.lines.push_back({begin, end});
                begin = end;
            }
        }
        keepCompanyOnLastLine(wrapping, begin);
        wrapping.lines.push_back({begin, text_.size()});
        return wrapping;
    }

    /// A single word alone on the last line reads as left behind, so the lines are made as narrow as they can be
    /// without adding one, which gives it company.
    Wrapping withCompanyForLastWord(Wrapping wrapping, float maxWidth) const {
        if (wrapping.lines.size() < 2 || wrapping.splitsWord || !isLoneWord(wrapping.lines.back())) {
            return wrapping;
        }
        const std::size_t lineCount = wrapping.lines.size();
        float narrow = 0;
        float wide = maxWidth;
        for (int step = 0; step < 16; ++step) {
            const float middle = (narrow + wide) / 2;
            Wrapping tried = wrap(middle);
            if (tried.lines.size() == lineCount && !tried.splitsWord) {
                wide = middle;
                wrapping = std::move(tried);
            } else {
                narrow = middle;
            }
        }
        return wrapping;
    }

private:
    /// A word of a script with spaces, after a break that the wrapping chose rather than one in the text.
    bool isLoneWord(const Line& line) const {
        const Line inked = trimmed(line);
        if (inked.end <= inked.begin || inked.begin == 0 || text_[inked.begin - 1].character == U'\n') {
            return false;
        }
        for (std::size_t i = inked.begin; i < inked.end; ++i) {
            if (isIdeographic(text_[i].character) ||
                (i > inked.begin && canBreakBetween(text_[i - 1].character, text_[i].character))) {
                return false;
            }
        }
        return true;
    }

    /// A last line of one Japanese or Chinese character reads as a mistake, so the line above lends it its last
    /// characters where it keeps two of its own.
    void keepCompanyOnLastLine(Wrapping& wrapping, std::size_t& begin) const {
        const Line last = trimmed({begin, text_.size()});
        if (wrapping.lines.empty() || last.end != begin + 1 || !isIdeographic(text_[begin].character) ||
            text_[begin - 1].character == U'\n') {
            return;
        }
        Line& above = wrapping.lines.back();
        for (std::size_t cut = begin - 1; cut >= above.begin + 2; --cut) {
            if (canBreakBetween(text_[cut - 1].character, text_[cut].character)) {
                above.end = cut;
                begin = cut;
                return;
            }
        }
    }

    const StyledText& text_;
    bool isJapanese_ = false;
    std::vector<float> starts_;
    std::vector<float> ends_;
};

float widthInEms(const TextLayout::Options& options, float fontSize) {
    // The slack keeps a text from wrapping in a box that was measured from it.
    return options.room.x > 0 ? options.room.x / fontSize + 0.001f : std::numeric_limits<float>::max();
}

/// How many lines there is room for. A single line needs one em, not a whole line's height.
std::size_t lineLimit(const TextLayout::Options& options, float fontSize) {
    std::size_t limit = options.maxLines > 0 ? static_cast<std::size_t>(options.maxLines) : SIZE_MAX;
    if (options.room.y > 0) {
        const float extraLines = (options.room.y / fontSize - 1) / (Font::kLineHeight * options.lineSpacing);
        limit = std::min(limit, extraLines < 0 ? 0 : 1 + static_cast<std::size_t>(extraLines));
    }
    return limit;
}

/// The largest size at which the text fits. Shrinking is preferred to splitting a word.
float fittingSize(const MeasuredText& text, const TextLayout::Options& options) {
    const float smallest = std::clamp(options.minFontSize, 1.0f, std::max(options.fontSize, 1.0f));
    for (const bool maySplitWords : {false, true}) {
        for (float size = std::max(options.fontSize, smallest);; size = std::max(size * kShrinkStep, smallest)) {
            const Wrapping wrapping = text.wrap(widthInEms(options, size));
            if ((maySplitWords || !wrapping.splitsWord) && wrapping.lines.size() <= lineLimit(options, size)) {
                return size;
            }
            if (size == smallest) {
                break;
            }
        }
    }
    return smallest;
}

} // namespace

bool TextLayout::isJapanese(std::u32string_view text) {
    return std::ranges::any_of(text, isKana);
}

bool TextLayout::endsJapanesePhrase(char32_t left, char32_t right) {
    if (!isIdeographic(left) && !isIdeographic(right)) {
        return true;
    }
    if (isBlank(left) || kEndsPhrase.find(left) != std::u32string_view::npos) {
        return true;
    }
    // Nor does one end before ん, nor after the polite お and ご that belong to the word after them.
    if (kNeverFirstInLine.find(right) != std::u32string_view::npos || right == U'ん' ||
        ((left == U'お' || left == U'ご') && !isKana(right))) {
        return false;
    }
    // A phrase is a word and the particles or endings that follow it in hiragana; in a run of hiragana, a particle
    // most likely ends one, and after a kanji the polite お or ご starts one.
    if (right == U'お' || right == U'ご') {
        return !isKana(left) || kParticles.find(left) != std::u32string_view::npos;
    }
    return isHiragana(left) && (!isHiragana(right) || kParticles.find(left) != std::u32string_view::npos);
}

TextLayout TextLayout::of(const StyledText& text, const Options& options) {
    const MeasuredText measured(text);
    TextLayout layout;
    const float em = layout.fontSize = fittingSize(measured, options);
    const float width = widthInEms(options, em);
    std::vector<Line> lines = measured.withCompanyForLastWord(measured.wrap(width), width).lines;

    const std::size_t limit = std::max<std::size_t>(1, lineLimit(options, em));
    layout.overflows = lines.size() > limit;
    const float ellipsisWidth = layout.overflows ? Font::Instance().advance(kEllipsis) : 0;
    if (layout.overflows) {
        lines.resize(limit);
        Line& last = lines.back();
        while (last.end > last.begin && measured.width(last) + ellipsisWidth > widthInEms(options, em)) {
            --last.end;
        }
        last = measured.trimmed(last);
    }

    const auto widthOf = [&](const Line& line) {
        return (measured.width(line) + (&line == &lines.back() ? ellipsisWidth : 0)) * em;
    };
    for (const Line& line : lines) {
        layout.size.x = std::max(layout.size.x, widthOf(line));
    }
    const float lineStep = Font::kLineHeight * options.lineSpacing * em;
    layout.lineCount = static_cast<int>(lines.size());
    layout.size.y = Font::kLineHeight * em + lineStep * static_cast<float>(layout.lineCount - 1);

    // Capitals are centred in their line, so a caption sits in the middle of its button.
    float baseline = -(Font::kLineHeight + Font::kCapHeight) / 2 * em;
    for (const Line& line : lines) {
        const float left = (layout.size.x - widthOf(line)) * options.align;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            layout.glyphs.push_back(
                {text[i], {left + measured.offset(line, i) * em, baseline}, measured.advance(i) * em});
        }
        if (layout.overflows && &line == &lines.back()) {
            const StyledCharacter ellipsis{kEllipsis, text[line.begin].color, false};
            layout.glyphs.push_back({ellipsis, {left + measured.width(line) * em, baseline}, ellipsisWidth * em});
        }
        baseline -= lineStep;
    }
    return layout;
}

} // namespace zovav
