/*
 * Turns XML text into a tree of elements that remember their file and line, and edits the
 * attribute lists of such elements. The parser copies the text, lets pugixml work inside that
 * copy, and converts the nodes recursively into strings of their own, so the result outlives the
 * buffer. The attribute functions hold the rules by which a later attribute displaces earlier
 * ones, and they depend on the order of the calls.
 */
#include "stage/templates/TemplateElement.h"

#include <algorithm>

#include <pugixml.hpp>

namespace zovav {

namespace {

/// Parses in place, so that the address of a name tells its line.
class Parser {
public:
    Parser(std::string_view xml, const std::string& file, int scope) : buffer_(xml), file_(file), scope_(scope) {
        for (std::size_t at = xml.find('\n'); at != std::string_view::npos; at = xml.find('\n', at + 1)) {
            lineEnds_.push_back(static_cast<std::ptrdiff_t>(at));
        }
    }

    TemplateElement parse() {
        pugi::xml_document document;
        const pugi::xml_parse_result result =
            document.load_buffer_inplace(buffer_.data(), buffer_.size(), pugi::parse_default, pugi::encoding_utf8);
        if (!result) {
            throw TemplateError(lineAt(result.offset), result.description());
        }
        const pugi::xml_node root = document.document_element();
        if (const pugi::xml_node second = root.next_sibling()) {
            throw TemplateError(lineAt(second.offset_debug()), "a file has only one root element");
        }
        return convert(root);
    }

private:
    SourceLine lineAt(std::ptrdiff_t offset) const {
        return {file_, static_cast<int>(std::ranges::lower_bound(lineEnds_, offset) - lineEnds_.begin()) + 1};
    }

    TemplateElement convert(const pugi::xml_node& node) const {
        TemplateElement element{node.name(), {}, {}, lineAt(node.offset_debug()), scope_, scope_};
        // Text nodes arrive here as children. Whitespace between elements does not, because
        // parse_default drops it, and comments with it.
        if (node.type() != pugi::node_element) {
            throw TemplateError(element.where, "text belongs in an attribute");
        }
        for (const pugi::xml_attribute& attribute : node.attributes()) {
            // The subtraction works only while the name points into buffer_, which the in-place
            // parse of UTF-8 ensures.
            const SourceLine where = lineAt(attribute.name() - buffer_.data());
            if (element.find(attribute.name())) {
                throw TemplateError(where, std::string("attribute \"") + attribute.name() + "\" is given twice");
            }
            element.attributes.push_back({attribute.name(), attribute.value(), where, scope_});
        }
        for (const pugi::xml_node& child : node.children()) {
            element.children.push_back(convert(child));
        }
        return element;
    }

    std::string buffer_;
    const std::string& file_;
    int scope_;
    std::vector<std::ptrdiff_t> lineEnds_;
};

// Classes add up instead of replacing each other. The other rules work one way: "size" displaces
// an earlier "width", but a "width" set after "size" leaves both in the list.
bool overrides(std::string_view newer, std::string_view older) {
    if (newer == older) {
        return newer != "class";
    }
    return (newer == "size" && (older == "width" || older == "height")) || (newer == "text" && older == "raw");
}

} // namespace

TemplateElement TemplateElement::parse(std::string_view xml, const std::string& file, int scope) {
    return Parser(xml, file, scope).parse();
}

const TemplateAttribute* TemplateElement::find(std::string_view name) const {
    const auto found = std::ranges::find(attributes, name, &TemplateAttribute::name);
    return found == attributes.end() ? nullptr : &*found;
}

void TemplateElement::set(TemplateAttribute attribute) {
    // An empty value displaces only its own name, so an empty "size" leaves "width" alone. The
    // empty attribute itself is still added below, and callers can see that it was given.
    if (attribute.value.empty()) {
        remove(attribute.name);
    } else {
        std::erase_if(attributes, [&](const TemplateAttribute& old) { return overrides(attribute.name, old.name); });
    }
    attributes.push_back(std::move(attribute));
}

std::optional<TemplateAttribute> TemplateElement::remove(std::string_view name) {
    const auto found = std::ranges::find(attributes, name, &TemplateAttribute::name);
    if (found == attributes.end()) {
        return std::nullopt;
    }
    TemplateAttribute removed = std::move(*found);
    attributes.erase(found);
    return removed;
}

std::vector<std::string> splitWords(std::string_view text) {
    std::vector<std::string> words;
    for (std::size_t begin = text.find_first_not_of(' '); begin != std::string_view::npos;) {
        const std::size_t end = text.find(' ', begin);
        // For the last word `end` is npos: substr then takes the rest, and the next search finds
        // nothing, which ends the loop. "  a  b" gives "a" and "b".
        words.emplace_back(text.substr(begin, end - begin));
        begin = text.find_first_not_of(' ', end);
    }
    return words;
}

} // namespace zovav
