/*
 * Expands the library's templates one by one and walks the resulting trees for attributes that
 * name a sprite, clip, sound or template. Failures to expand and references to nothing go into one
 * set of messages, which becomes the returned list. The caller's function answers for the first
 * three kinds, while template names are looked up in the library itself.
 */
#include "stage/templates/TemplateCheck.h"

#include "stage/templates/TemplateLibrary.h"

#include <set>

#include <fmt/format.h>

namespace zovav {

namespace {

/// An attribute refers to a kind of resource if it has its name, or its name ends in the suffix.
struct ReferenceKind {
    const char* name;
    std::string_view suffix;
};
constexpr ReferenceKind kReferenceKinds[] = {
    {"sprite", "Sprite"}, {"clip", "Clip"}, {"sound", "Sound"}, {"template", "Template"}};

void checkReferences(const TemplateElement& element, const ResourceExists& exists, std::set<std::string>& errors) {
    for (const TemplateAttribute& attribute : element.attributes) {
        for (const ReferenceKind& kind : kReferenceKinds) {
            // The match is case-sensitive: "iconSprite" refers to a sprite, "iconsprite" does not.
            const bool refers = attribute.name == kind.name || attribute.name.ends_with(kind.suffix);
            if (refers && !attribute.value.empty() && !exists(kind.name, attribute.value)) {
                errors.insert(fmt::format("{}: no {} \"{}\"", attribute.where.toString(), kind.name, attribute.value));
            }
        }
    }
    for (const TemplateElement& child : element.children) {
        checkReferences(child, exists, errors);
    }
}

} // namespace

std::vector<std::string> checkTemplates(TemplateLibrary& library, const ResourceExists& exists) {
    const auto existsOrIsTemplate = [&](const std::string& kind, const std::string& name) {
        return kind == "template" ? library.findTemplate(name) != nullptr : exists(kind, name);
    };
    std::set<std::string> errors;
    for (const std::string& name : library.names()) {
        try {
            checkReferences(*library.expanded(name), existsOrIsTemplate, errors);
        } catch (const TemplateError& error) {
            // Expansion stops at its first mistake, so a template that fails here adds one message
            // and its references are not looked at.
            errors.insert(error.what());
        }
    }
    return {errors.begin(), errors.end()};
}

} // namespace zovav
