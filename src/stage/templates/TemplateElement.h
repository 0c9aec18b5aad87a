#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zovav {

struct SourceLine {
    std::string file;
    int line = 0;

    /// "file:line".
    std::string toString() const { return file + ":" + std::to_string(line); }
};

/// A mistake in a template; its text begins with the file and line.
class TemplateError : public std::runtime_error {
public:
    TemplateError(const SourceLine& where, std::string_view message)
        : std::runtime_error(where.toString() + ": " + std::string(message)) {}
};

struct TemplateAttribute {
    std::string name;
    std::string value;
    SourceLine where;
    /// Numbers the file that wrote it.
    int scope = 0;
};

/// An XML element of a template, as written or with its styles, parameters and nested templates resolved.
struct TemplateElement {
    std::string tag;
    /// Only `class` may occur more than once.
    std::vector<TemplateAttribute> attributes;
    std::vector<TemplateElement> children;
    SourceLine where;
    /// These number the file that describes its inside, and the one that wrote its tag.
    int scope = 0;
    int tagScope = 0;

    /// Throws TemplateError for text that is not well-formed XML of one element.
    static TemplateElement parse(std::string_view xml, const std::string& file, int scope);

    const TemplateAttribute* find(std::string_view name) const;
    /// Adds the attribute in place of those that it overrides.
    void set(TemplateAttribute attribute);
    /// Takes the attribute out.
    std::optional<TemplateAttribute> remove(std::string_view name);

    /// It only carries data for a component, and makes no node.
    bool isData() const { return tag.starts_with("data."); }
};

std::vector<std::string> splitWords(std::string_view text);

} // namespace zovav
