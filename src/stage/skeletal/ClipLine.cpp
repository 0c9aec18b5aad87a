/*
 * Breaks one line of clip text into words and options and reads typed values from them. The
 * constructor fills in the constants first and then sorts the pieces. The readers remove what they
 * return, so calling `finish` after them finds whatever is left over. Faults are thrown as a
 * `ClipError` that carries the line's number.
 */
#include "stage/skeletal/ClipLine.h"

#include <charconv>

namespace zovav {

ClipLine::ClipLine(int number, std::string_view text, const ClipConstants& constants) : number_(number) {
    // Splitting comes after the substitution, so one constant can supply several words or options.
    for (std::string& word : split(substitute(std::string(text), constants), " ")) {
        // Only the first equals sign divides: "a=b=c" sets a to "b=c". A repeated name keeps its
        // last value.
        if (const auto equals = word.find('='); equals != std::string::npos) {
            options_[word.substr(0, equals)] = word.substr(equals + 1);
        } else {
            words_.push_back(std::move(word));
        }
    }
}

// Empty pieces are dropped, so "a,,b" gives a and b, and runs of spaces do no harm.
std::vector<std::string> ClipLine::split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find(separator), text.size());
        if (end > 0) {
            pieces.emplace_back(text.substr(0, end));
        }
        text.remove_prefix(std::min(end + separator.size(), text.size()));
    }
    return pieces;
}

// From the right, so that "${$colour}" names a constant by another.
std::string ClipLine::substitute(std::string text, const ClipConstants& constants) const {
    for (auto dollar = text.rfind('$'); dollar != std::string::npos; dollar = text.rfind('$')) {
        // After a dollar sign at the very end this reads the string's terminating null, so the
        // name is empty.
        const bool braced = text[dollar + 1] == '{';
        const std::size_t begin = dollar + (braced ? 2 : 1);
        std::size_t end = begin;
        while (end < text.size() && (braced ? text[end] != '}' : std::isalnum(static_cast<unsigned char>(text[end])))) {
            ++end;
        }
        const std::string name = text.substr(begin, end - begin);
        const auto found = constants.find(name);
        if (found == constants.end()) {
            fail("unknown constant $" + name);
        }
        // The closing brace goes too: for "${a}" the name ends at 3, and 3 + 1 - 0 replaces all
        // four characters. The search then starts afresh, so a constant's value may itself name
        // constants.
        text.replace(dollar, end + braced - dollar, found->second);
    }
    return text;
}

// The meaning is used only to say what was expected when no word is left.
std::string ClipLine::word(std::string_view meaning) {
    if (words_.empty()) {
        fail("expected " + std::string(meaning));
    }
    std::string first = std::move(words_.front());
    words_.erase(words_.begin());
    return first;
}

bool ClipLine::flag(std::string_view name) {
    return std::erase(words_, name) > 0;
}

std::optional<std::string> ClipLine::option(std::string_view name) {
    const auto found = options_.find(name);
    if (found == options_.end()) {
        return std::nullopt;
    }
    return std::move(options_.extract(found).mapped());
}

float ClipLine::number(std::string_view name, float fallback) {
    const auto text = option(name);
    return text ? toNumber(*text) : fallback;
}

glm::vec2 ClipLine::pair(std::string_view name, glm::vec2 fallback) {
    return twoNumbers(name, ",", fallback);
}

glm::vec2 ClipLine::range(std::string_view name, glm::vec2 fallback) {
    return twoNumbers(name, "..", fallback);
}

glm::vec2 ClipLine::twoNumbers(std::string_view name, std::string_view separator, glm::vec2 fallback) {
    const auto text = option(name);
    if (!text) {
        return fallback;
    }
    const auto numbers = split(*text, separator);
    if (numbers.empty() || numbers.size() > 2) {
        fail(std::string(name) + " takes one number, or two with \"" + std::string(separator) + "\" between them");
    }
    // With a single piece the front and the back are the same: "3" gives {3, 3}, while "1..4" as a
    // range gives {1, 4}.
    return {toNumber(numbers.front()), toNumber(numbers.back())};
}

float ClipLine::toNumber(std::string_view text) const {
    float value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    // The number must use up the whole text, so "1.5x" is refused and not read as 1.5.
    if (error != std::errc() || end != text.end()) {
        fail('"' + std::string(text) + "\" is not a number");
    }
    return value;
}

std::array<float, 3> ClipLine::toColor(std::string_view text) const {
    unsigned hex = 0;
    // The end check catches a bad digit midway, where the parser would stop early without an
    // error.
    if (text.size() != 7 || text[0] != '#' ||
        std::from_chars(text.begin() + 1, text.end(), hex, 16).ptr != text.end()) {
        fail('"' + std::string(text) + "\" is not a colour like #ff8800");
    }
    // For #ff8800 the bytes 255, 136 and 0 become 1, about 0.533 and 0.
    return {(hex >> 16) / 255.0f, ((hex >> 8) & 0xff) / 255.0f, (hex & 0xff) / 255.0f};
}

void ClipLine::finish() const {
    if (!words_.empty()) {
        fail("unexpected \"" + words_.front() + '"');
    }
    if (!options_.empty()) {
        fail("unknown option \"" + options_.begin()->first + '"');
    }
}

} // namespace zovav
