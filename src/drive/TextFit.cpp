#include "drive/TextFit.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "autoplay/Screen.h"
#include "framework/text/Translation.h"
#include "shell/widgets/Buttons.h"
#include "stage/Stage.h"
#include "stage/text/TextLayout.h"
#include "stage/text/Utf8.h"
#include "stage/widgets/Label.h"
#include "stage/widgets/Panel.h"
#include "stage/widgets/ScrollView.h"
#include "stage/widgets/SpriteWidget.h"

namespace zovav {
namespace {

/// In units: 15 pixels in the smallest usual window.
constexpr float kSmallestReadable = 22;

/// How far a text may reach over an edge before anyone would notice.
constexpr float kSlack = 4;

/// Latin, Cyrillic and katakana words; Chinese may be broken anywhere.
bool isLetter(char32_t character) {
    return (character < 0x80 && std::isalpha(static_cast<int>(character)) != 0) ||
           (character >= 0xC0 && character < 0x500) || (character >= U'ァ' && character <= U'ー');
}

/// Japanese is read in phrases, so a line that ends inside one splits a word as surely as a Latin one would.
bool splitsWord(Label& label) {
    const std::u32string text = decodeUtf8(label.plainText());
    const bool isJapanese = TextLayout::isJapanese(text);
    for (int index = 1; index < std::ssize(text); ++index) {
        const auto at = static_cast<std::size_t>(index);
        const bool inWord = (isLetter(text[at - 1]) && isLetter(text[at])) ||
                            (isJapanese && !TextLayout::endsJapanesePhrase(text[at - 1], text[at]));
        if (inWord && label.caretPosition(index).y != label.caretPosition(index - 1).y) {
            return true;
        }
    }
    return false;
}

/// Japanese and Chinese may break anywhere, but a line of one character reads as a mistake.
bool leavesCharacterAlone(Label& label) {
    const std::u32string text = decodeUtf8(label.plainText());
    const auto length = static_cast<int>(text.size());
    int lastLine = 0;
    for (int index = 1; index < length; ++index) {
        if (label.caretPosition(index).y != label.caretPosition(index - 1).y) {
            lastLine = index;
        }
    }
    return lastLine > 0 && length - lastLine == 1 && text.back() >= 0x2E80;
}

/// What the letters cover, in the label's own space.
Rect inkOf(Label& label) {
    const auto length = static_cast<int>(decodeUtf8(label.plainText()).size());
    float left = label.caretPosition(0).x;
    for (int index = 1; index < length; ++index) {
        left = std::min(left, label.caretPosition(index).x);
    }
    const float halfLetter = 0.35f * label.fittedFontSize();
    return {{left, label.caretPosition(length).y - halfLetter},
            {left + label.textSize().x, label.caretPosition(0).y + halfLetter}};
}

template <class T>
const Node* nearestWith(const Node& start) {
    const Node* node = &start;
    while (node != nullptr && node->component<T>() == nullptr) {
        node = node->parent();
    }
    return node;
}

bool isWiderThan(const Rect& ink, const Rect& area) {
    return ink.min.x < area.min.x - kSlack || ink.max.x > area.max.x + kSlack;
}

bool overlap(const Rect& first, const Rect& second) {
    const glm::vec2 shared = first.intersected(second).size();
    return shared.x > kSlack && shared.y > kSlack;
}

struct ShownText {
    Label* label;
    /// On the screen.
    Rect ink;

    explicit ShownText(Label* shown) : label(shown), ink(shown->node().worldTransform().bounds(inkOf(*shown))) {}

    /// Texts of different panels or lists cover one another by design.
    bool sharesSurfaceWith(const ShownText& other) const {
        return nearestWith<Panel>(label->node()) == nearestWith<Panel>(other.label->node()) &&
               nearestWith<ScrollView>(label->node()) == nearestWith<ScrollView>(other.label->node());
    }

    /// Slanted text has no upright rectangle to compare.
    bool isUpright() const { return std::abs(label->node().worldTransform().xAxis.y) < 0.01f; }
};

/// A button makes room by scaling its row of caption and icons.
float shrunkSize(Label& label) {
    const bool isCaption = nearestWith<CandyButton>(label.node()) != nullptr;
    return label.fittedFontSize() * (isCaption ? label.node().parent()->scale().x : 1);
}

/// A name that a player chose, kept to one line without markup, may be longer than any place for it.
bool isCutByDesign(const Label& label) {
    return !label.hasMarkup() && label.maxLines() == 1;
}

/// The development server's stand-ins for the store, the adverts and the log-in speak English, as no part of the game.
bool isStandIn(const Node& node) {
    for (const Node* above = &node; above != nullptr; above = above->parent()) {
        if (above->source().starts_with("content/screens/sandbox/")) {
            return true;
        }
    }
    return false;
}

std::optional<std::string> faultInOwnBox(Label& label) {
    // A text of the catalogues that reads as its key was put on the screen without being translated.
    if (const std::string text = label.plainText(); Translation::_(text) != text && !isStandIn(label.node())) {
        return "is shown untranslated";
    }
    if (label.overflows() && !isCutByDesign(label)) {
        return "is cut short";
    }
    if (splitsWord(label)) {
        return "is broken inside a word";
    }
    if (leavesCharacterAlone(label)) {
        return "leaves one character alone on its last line";
    }
    if (const float size = shrunkSize(label);
        size < std::max(label.fontSize() / 2, std::min(label.fontSize(), kSmallestReadable))) {
        return fmt::format("has shrunk from {:.0f} to {:.0f}", label.fontSize(), size);
    }
    return std::nullopt;
}

std::optional<std::string> faultInPlace(const ShownText& text, const std::vector<ShownText>& all) {
    if (!text.isUpright()) {
        return std::nullopt;
    }
    const Node& node = text.label->node();
    const Node* plate = nearestWith<SpriteWidget>(node);
    if (plate != nullptr && overlap(text.ink, plate->worldRect()) && isWiderThan(text.ink, plate->worldRect())) {
        return "spills over its plate";
    }
    if (nearestWith<ScrollView>(node) == nullptr && isWiderThan(text.ink, Stage::Instance().root().worldRect())) {
        return "leaves the screen";
    }
    for (const ShownText& other : all) {
        if (&other < &text && other.isUpright() && overlap(text.ink, other.ink) && text.sharesSurfaceWith(other)) {
            return fmt::format("runs into \"{}\"", other.label->plainText());
        }
    }
    return std::nullopt;
}

} // namespace

std::vector<std::string> findTextFaults() {
    const std::vector<Label*> labels = Screen::labels(Stage::Instance().root());
    const std::vector<ShownText> texts(labels.begin(), labels.end());
    std::vector<std::string> faults;
    const auto note = [&faults](const Label& label, const std::optional<std::string>& fault) {
        if (fault) {
            faults.push_back(fmt::format("\"{}\" {} ({})", label.plainText(), *fault, label.node().source()));
        }
    };
    // Hidden labels too: they belong to the other states of the screen.
    for (Label* label : Stage::Instance().root().findAll<Label>()) {
        if (!label->text().empty()) {
            note(*label, faultInOwnBox(*label));
        }
    }
    for (const ShownText& text : texts) {
        note(*text.label, faultInPlace(text, texts));
    }
    return faults;
}

} // namespace zovav
