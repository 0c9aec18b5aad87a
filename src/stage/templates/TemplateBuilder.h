#pragma once

#include "stage/Component.h"

namespace zovav {

class Templates;
struct SourceLine;
struct TemplateElement;

/// Turns an expanded template into nodes and components.
class TemplateBuilder {
public:
    explicit TemplateBuilder(const Templates& templates) : templates_(templates) {}

    /// Makes `node`, which is off the stage, what the element describes. Throws for a wrong template.
    void build(const TemplateElement& element, Node& node) const;

private:
    void addComponents(const TemplateElement& element, Node& node) const;
    static void checkBindings(const Component& component, const SourceLine& where);
    static int countOwnIds(const Component& component, const Node& node, std::string_view id);
    std::unique_ptr<Component> make(std::string_view className, const SourceLine& where) const;

    const Templates& templates_;
};

} // namespace zovav
