#pragma once

#include "stage/templates/TemplateElement.h"

#include <filesystem>
#include <map>

namespace zovav {

/// The parsed templates, styles and constants. It knows nothing of nodes, so the resource builder uses it too.
class TemplateLibrary {
public:
    /// Whether the tag is one of the stage's own widgets.
    static bool isWidgetTag(std::string_view tag);

    /// Reads every XML file below the folder and returns what is wrong with them. Messages call the folder `shownAs`.
    std::vector<std::string> addFolder(const std::filesystem::path& folder, const std::filesystem::path& shownAs);
    /// Adds a template or a style sheet; a template replaces any of its name. Throws TemplateError.
    void add(const std::string& name, std::string_view xml, const std::string& file);

    /// As written; null when there is none.
    const TemplateElement* findTemplate(std::string_view name) const;
    const TemplateElement* findStyle(std::string_view name) const;
    const TemplateAttribute* findConstant(std::string_view name) const;
    std::vector<std::string> names() const;

    /// The template with only widgets and classes left in it; null when there is none. Throws TemplateError.
    const TemplateElement* expanded(const std::string& name);

private:
    void addStyles(TemplateElement sheet);

    std::map<std::string, TemplateElement, std::less<>> templates_;
    std::map<std::string, TemplateElement, std::less<>> styles_;
    std::map<std::string, TemplateAttribute, std::less<>> constants_;
    std::map<std::string, TemplateElement, std::less<>> expanded_;
    int fileCount_ = 0;
};

} // namespace zovav
