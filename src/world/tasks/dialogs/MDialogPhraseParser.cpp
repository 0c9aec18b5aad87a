/*
 * Turns a phrase with markup into coloured parts, a visible length and a table of pauses, ready to
 * be shown letter by letter. readPhrase does all the parsing in the constructor: it first flattens
 * the text and the inserted names into letters, then walks these, opening and closing groups. Each
 * part records the range of visible letters it covers, and getFormattedPhrase uses these ranges to
 * cut the text at a given count without breaking a colour code.
 */
#include "world/tasks/dialogs/MDialogPhraseParser.h"

#include "backend/client/Api.h"
#include "framework/text/Translation.h"
#include "stage/text/Utf8.h"

#include <array>

namespace zovav {
namespace {

// Indexed by the digit in the markup; 0 is also the colour of plain text.
constexpr std::array<std::string_view, 11> kColors{"884a05", "098200", "003d82", "820600", "590082", "000000",
                                                   "000000", "000000", "000000", "000000", "000000"};

// Characters that take no typing time of their own.
bool isSpace(char32_t character) {
    return character == U' ' || character == U'\t' || character == U'\n' || character == U'\r' ||
           character == U'\u00a0' || character == U'\u3000';
}

} // namespace

MDialogPhraseParser::MDialogPhraseParser(const SerDialogPhrase& phrase, Mode mode)
    : MDialogPhraseParser(phrase.getTranslatedText(), mode) {}

MDialogPhraseParser::MDialogPhraseParser(std::string_view text, Mode mode) : mode_(mode) {
    readPhrase(text);
}

// Without an Api there is no player to ask, so a fixed word stands in; a player without a dialog
// name gets the translated "Friend".
std::string MDialogPhraseParser::playerName() {
    if (!Api::existing()) {
        return "PLAYER_NAME";
    }
    return Api::existing()->currentPlayer().dialogName().value_or(Translation::_("Friend"));
}

std::string MDialogPhraseParser::dogName() {
    if (!Api::existing()) {
        return "DOG_NAME";
    }
    const std::string& name = Api::existing()->currentPlayer().petName;
    return name.empty() ? Translation::_("Dog") : name;
}

void MDialogPhraseParser::readPhrase(std::string_view phraseText) {
    length_ = 0;
    // One entry for a count of zero, so that entry n describes the nth visible letter.
    waitLetter_ = {false};
    parts_.clear();
    pauses_.clear();

    // Names go in as literal letters, so that a name with an asterisk or a bar stays a name.
    std::vector<Letter> letters;
    const auto append = [&letters](std::string_view text, bool literal) {
        for (const char32_t character : decodeUtf8(text)) {
            letters.push_back({character, literal});
        }
    };
    std::string name;
    std::string dog;
    while (!phraseText.empty()) {
        const size_t atName = phraseText.find(NAME_PLACEHOLDER);
        const size_t atDog = phraseText.find(DOG_PLACEHOLDER);
        // npos is the largest value, so the minimum is the nearer placeholder, or npos when
        // neither is left; substr then takes the whole rest. Inserted names are not searched
        // again, so a placeholder inside a name stays text.
        const size_t at = std::min(atName, atDog);
        append(phraseText.substr(0, at), false);
        if (at == std::string_view::npos) {
            break;
        }
        if (at == atName) {
            if (name.empty()) {
                name = playerName();
            }
            append(name, true);
            phraseText.remove_prefix(at + NAME_PLACEHOLDER.size());
        } else {
            if (dog.empty()) {
                dog = dogName();
            }
            append(dog, true);
            phraseText.remove_prefix(at + DOG_PLACEHOLDER.size());
        }
    }

    // Tells whether the letter is this markup sign. It accepts an index past the end, which lets
    // the loop below look ahead freely.
    const auto markup = [&letters](size_t index, char32_t character) {
        return index < letters.size() && !letters[index].literal && letters[index].character == character;
    };
    // Two asterisks return to colour 0, and a digit between asterisks opens that colour. "Hi
    // *1*Bob**!" gives "Hi " over 0 to 3, "Bob" in colour 1 over 3 to 6, and "!" over 6 to 7. An
    // asterisk that fits neither form is an ordinary letter.
    PhrasePart current = openGroup(0);
    for (size_t a = 0; a < letters.size(); ++a) {
        if (markup(a, U'*') && markup(a + 1, U'*')) {
            closeGroup(std::move(current));
            current = openGroup(0);
            // The loop's own increment skips the first sign, so only the remaining ones are added
            // here.
            a += 1;
        } else if (markup(a, U'*') && a + 2 < letters.size() && !letters[a + 1].literal && markup(a + 2, U'*')) {
            const char32_t digit = letters[a + 1].character;
            closeGroup(std::move(current));
            // Any single character other than a digit also closes the group, but opens colour 0.
            current = openGroup(digit >= U'0' && digit <= U'9' ? static_cast<int>(digit - U'0') : 0);
            a += 2;
        } else if (markup(a, U'|')) {
            // Booked for the letter that follows: in "a|b" the pause belongs to count 2. The bar
            // itself adds nothing to the length.
            addPause(length_ + 1);
            if (mode_ == Mode::Engine) {
                // Copied before current is moved away, so that the text after the pause keeps its
                // colour. The pause note gets an equal min and max, because it must not count as
                // visible letters.
                PhrasePart continuation{.prefix = current.prefix, .suffix = current.suffix, .min = length_};
                closeGroup(std::move(current));
                parts_.push_back({.prefix = "<color=grey>",
                                  .text = U"(pause)",
                                  .suffix = "</color>",
                                  .min = length_,
                                  .max = length_});
                current = std::move(continuation);
            }
        } else {
            current.text.push_back(letters[a].character);
            waitLetter_.push_back(!isSpace(letters[a].character));
            ++length_;
        }
    }
    closeGroup(std::move(current));
}

MDialogPhraseParser::PhrasePart MDialogPhraseParser::openGroup(int color) const {
    return {.prefix = getColorOpening(color), .suffix = getColorClosing(), .min = length_};
}

void MDialogPhraseParser::closeGroup(PhrasePart part) {
    // Markup without text between leaves no part behind.
    if (part.text.empty()) {
        return;
    }
    part.max = length_;
    parts_.push_back(std::move(part));
}

std::string MDialogPhraseParser::getColorOpening(int id) const {
    // Expects an index within the table; at() throws for any other.
    const std::string_view color = kColors.at(static_cast<size_t>(id));
    return mode_ == Mode::Widgetry ? "[" + std::string(color) + "]" : "<color=#" + std::string(color) + ">";
}

std::string MDialogPhraseParser::getColorClosing() const {
    return mode_ == Mode::Widgetry ? "[-]" : "</color>";
}

std::string MDialogPhraseParser::render(std::u32string_view text) const {
    std::string out = encodeUtf8(text);
    if (mode_ != Mode::Widgetry) {
        return out;
    }
    // The label reads "[" as the start of a code: every visible one is doubled.
    std::string escaped;
    escaped.reserve(out.size());
    for (const char character : out) {
        escaped.append(character == '[' ? 2 : 1, character);
    }
    return escaped;
}

// Adds whole parts up to the count and cuts the first one that reaches beyond it. For "Hi
// *1*Bob**!" and a count of 4 that is "Hi " and then "B", each with its closing code. The cut is
// made before render doubles the brackets, so a pair is not split.
std::string MDialogPhraseParser::getFormattedPhrase(int visibleLength) const {
    std::string out;
    for (const PhrasePart& part : parts_) {
        if (part.max <= visibleLength) {
            out += part.prefix + render(part.text) + part.suffix;
            continue;
        }
        // The lower limit matters for a negative count, which would turn into a huge size in the
        // cast below.
        const int shown = std::max(0, visibleLength - part.min);
        out += part.prefix + render(std::u32string_view(part.text).substr(0, static_cast<size_t>(shown))) + part.suffix;
        break;
    }
    return out;
}

// Any count outside the phrase answers false, so callers need no range check.
bool MDialogPhraseParser::getWaitLetter(int length) const {
    return length >= 0 && static_cast<size_t>(length) < waitLetter_.size() && waitLetter_[static_cast<size_t>(length)];
}

int MDialogPhraseParser::getPause(int length) const {
    const auto found = pauses_.find(length);
    return found == pauses_.end() ? 0 : found->second;
}

} // namespace zovav
