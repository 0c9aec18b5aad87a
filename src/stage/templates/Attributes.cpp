/*
 * Turns the text attributes of one template element into typed values and keeps track of which
 * were asked for. The readers go through take(), which marks an attribute as read and treats an
 * empty value as absent; malformed text ends in a TemplateError from fail(). The marks add up over
 * all readers that share the object, so requireAllRead has to come last, when what is still
 * unmarked is a mistake in the template.
 */
#include "stage/templates/Attributes.h"

#include "framework/text/Translation.h"
#include "stage/templates/TemplateElement.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

namespace zovav {

namespace {

// The whole text has to be the number: "12px", " 5" and "+5" fail, and so do "inf" and "nan".
// After a failure `value` may already be changed, as to 12 by "12px", so callers have to stop
// there.
template <class Number>
bool parseNumber(std::string_view text, Number& value) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && stop == end && std::isfinite(static_cast<double>(value));
}

} // namespace

// There is one mark per attribute and per child, matched by position, so the element has to
// outlive this object and keep both lists unchanged.
Attributes::Attributes(const TemplateElement& element)
    : element_(element), read_(element.attributes.size()), dataRead_(element.children.size()) {}

// Leaves the attribute unmarked, so asking for it does not count as reading it.
bool Attributes::has(std::string_view name) const {
    const TemplateAttribute* attribute = element_.find(name);
    return attribute && !attribute->value.empty();
}

const std::string* Attributes::take(std::string_view name) {
    const TemplateAttribute* attribute = element_.find(name);
    if (!attribute) {
        return nullptr;
    }
    // The index comes from the pointer's distance to the first attribute, so find() has to return
    // an entry of that very list.
    read_[static_cast<std::size_t>(attribute - element_.attributes.data())] = true;
    return attribute->value.empty() ? nullptr : &attribute->value;
}

bool Attributes::read(std::string_view name, std::string& value) {
    const std::string* text = take(name);
    if (text) {
        value = *text;
    }
    return text != nullptr;
}

bool Attributes::read(std::string_view name, bool& value) {
    return read(name, value, {{"true", true}, {"false", false}});
}

bool Attributes::read(std::string_view name, int& value) {
    const std::string* text = take(name);
    if (text && !parseNumber(*text, value)) {
        fail(name, fmt::format("{}=\"{}\" is not a whole number", name, *text));
    }
    return text != nullptr;
}

bool Attributes::read(std::string_view name, float& value) {
    const std::string* text = take(name);
    if (text && !parseNumber(*text, value)) {
        fail(name, fmt::format("{}=\"{}\" is not a number", name, *text));
    }
    return text != nullptr;
}

bool Attributes::read(std::string_view name, glm::vec2& value) {
    const std::string* text = take(name);
    if (!text) {
        return false;
    }
    const std::vector<std::string> words = splitWords(*text);
    // With a single word, front and back are the same one: "5" gives 5, 5 and "3 4" gives 3, 4.
    if (words.empty() || words.size() > 2 || !parseNumber(words.front(), value.x) ||
        !parseNumber(words.back(), value.y)) {
        fail(name, fmt::format("{}=\"{}\" is not one or two numbers", name, *text));
    }
    return true;
}

bool Attributes::read(std::string_view name, Color& value) {
    const std::string* text = take(name);
    if (!text) {
        return false;
    }
    const std::optional<Color> color = Color::parse(*text);
    if (!color) {
        fail(name, fmt::format("{}=\"{}\" is not a colour like #rrggbb", name, *text));
    }
    value = *color;
    return true;
}

bool Attributes::read(std::string_view name, std::vector<std::string>& value) {
    const std::string* text = take(name);
    if (text) {
        value = splitWords(*text);
    }
    return text != nullptr;
}

// Returns the position in `words`, by which callers index their own list of values. The match is
// exact, so "True" is no bool.
std::optional<std::size_t> Attributes::choose(std::string_view name, const std::vector<std::string_view>& words) {
    const std::string* text = take(name);
    if (!text) {
        return std::nullopt;
    }
    const auto found = std::ranges::find(words, *text);
    if (found == words.end()) {
        fail(name, fmt::format("{}=\"{}\" is none of: {}", name, *text, fmt::join(words, ", ")));
    }
    return static_cast<std::size_t>(found - words.begin());
}

bool Attributes::readText(std::string_view name, std::string& value) {
    std::string key;
    if (!read(name, key)) {
        return false;
    }
    // Turns the two characters backslash and n into one line break before the translation, so the
    // key looked up contains real line breaks.
    for (std::size_t at = key.find("\\n"); at != std::string::npos; at = key.find("\\n", at)) {
        key.replace(at, 2, "\n");
    }
    // A text without letters, such as "100%", is used as it stands.
    const bool hasWords = std::ranges::any_of(key, [](unsigned char c) { return std::isalpha(c) != 0; });
    value = hasWords ? Translation::_(key) : key;
    return true;
}

void Attributes::readData(std::string_view kind, const std::function<void(Attributes&)>& reader) {
    const std::string tag = fmt::format("data.{}", kind);
    for (std::size_t i = 0; i < element_.children.size(); ++i) {
        if (element_.children[i].tag == tag) {
            dataRead_[i] = true;
            // Each child gets marks of its own, checked right after its reader. One call of
            // `reader` therefore has to take all attributes of the child; two components cannot
            // share them out.
            Attributes data(element_.children[i]);
            reader(data);
            data.requireAllRead();
        }
    }
}

void Attributes::fail(std::string_view name, std::string_view message) const {
    const TemplateAttribute* attribute = element_.find(name);
    throw TemplateError(attribute ? attribute->where : element_.where, message);
}

void Attributes::requireAllRead() const {
    for (std::size_t i = 0; i < read_.size(); ++i) {
        const TemplateAttribute& attribute = element_.attributes[i];
        // `class` is exempt because TemplateBuilder takes it from the element directly, without
        // marking it.
        if (!read_[i] && attribute.name != "class" && !attribute.value.empty()) {
            fail(attribute.name, fmt::format("<{}> has no attribute \"{}\"", element_.tag, attribute.name));
        }
    }
    for (std::size_t i = 0; i < dataRead_.size(); ++i) {
        const TemplateElement& child = element_.children[i];
        if (child.isData() && !dataRead_[i]) {
            throw TemplateError(child.where, fmt::format("no class of its parent reads <{}>", child.tag));
        }
    }
}

} // namespace zovav
