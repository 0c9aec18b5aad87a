/*
 * Loads XML files and keeps their contents as templates, styles and constants, which the expander
 * looks up by name. A file whose root is <styles> adds to the shared styles and constants, and
 * another file becomes the template of its name. Expanded templates are made on demand and cached
 * until add() accepts another well-formed file. Lookups return pointers into the maps, or null for
 * an unknown name.
 */
#include "stage/templates/TemplateLibrary.h"

#include "stage/templates/TemplateExpander.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include <fmt/format.h>

namespace zovav {

namespace {

constexpr std::string_view kWidgetTags[] = {"node",   "sprite",   "color", "label", "collider", "button",
                                            "toggle", "progress", "input", "row",   "column",   "grid",
                                            "scroll", "panel",    "mask",  "camera"};

template <class Map>
const typename Map::mapped_type* findIn(const Map& map, std::string_view key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

} // namespace

bool TemplateLibrary::isWidgetTag(std::string_view tag) {
    return std::ranges::find(kWidgetTags, tag) != std::end(kWidgetTags);
}

std::vector<std::string> TemplateLibrary::addFolder(const std::filesystem::path& folder,
                                                    const std::filesystem::path& shownAs) {
    std::vector<std::filesystem::path> files;
    std::error_code missingFolder;
    // With the error code, a folder that can't be opened yields no files instead of an exception.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, missingFolder)) {
        if (entry.path().extension() == ".xml") {
            files.push_back(entry.path());
        }
    }
    // The order of directory entries is unspecified. Sorting makes it repeatable which of two
    // files with one name is kept and which is reported.
    std::ranges::sort(files);

    std::vector<std::string> errors;
    for (const std::filesystem::path& path : files) {
        const std::string name = path.stem().string();
        // With folder "assets/ui" shown as "ui", "assets/ui/shop/item.xml" appears in messages as
        // "ui/shop/item.xml", and its template is named "item".
        const std::string file = (shownAs / path.lexically_relative(folder)).generic_string();
        try {
            if (const TemplateElement* twin = findTemplate(name)) {
                throw TemplateError({file, 1}, fmt::format("{} has the same name", twin->where.file));
            }
            std::ifstream stream(path, std::ios::binary);
            add(name, std::string(std::istreambuf_iterator<char>(stream), {}), file);
        } catch (const TemplateError& error) {
            // The loop goes on, so one wrong file does not keep the others from loading.
            errors.emplace_back(error.what());
        }
    }
    return errors;
}

void TemplateLibrary::add(const std::string& name, std::string_view xml, const std::string& file) {
    TemplateElement root = TemplateElement::parse(xml, file, ++fileCount_);
    // A new template, style or constant may change any expansion. Pointers that expanded()
    // returned earlier are invalid from here on.
    expanded_.clear();
    if (root.tag == "styles") {
        addStyles(std::move(root));
    } else if (isWidgetTag(name) || name == "use" || name == "slot") {
        throw TemplateError(root.where, fmt::format("a template can't be named like the element <{}>", name));
    } else {
        // Replaces a template of the same name; addFolder() rules that out with its own check
        // before calling.
        templates_.insert_or_assign(name, std::move(root));
    }
}

void TemplateLibrary::addStyles(TemplateElement sheet) {
    const auto define = [](auto& map, const std::string& name, const auto& entry) {
        // emplace() leaves an existing entry as it is, so the first definition stays and the
        // message can tell where it is.
        if (const auto [existing, isNew] = map.emplace(name, entry); !isNew) {
            throw TemplateError(
                entry.where, fmt::format("\"{}\" is already defined at {}", name, existing->second.where.toString()));
        }
    };
    for (TemplateElement& entry : sheet.children) {
        if (entry.tag == "constants") {
            for (const TemplateAttribute& constant : entry.attributes) {
                define(constants_, constant.name, constant);
            }
        } else if (const auto id = entry.remove("id"); id && entry.tag == "style") {
            // The id has been taken out of the entry; otherwise applying the style would give its
            // id to elements.
            define(styles_, id->value, entry);
        } else {
            throw TemplateError(entry.where, "expected <constants> or <style id=\"...\">");
        }
    }
}

const TemplateElement* TemplateLibrary::findTemplate(std::string_view name) const {
    return findIn(templates_, name);
}

const TemplateElement* TemplateLibrary::findStyle(std::string_view name) const {
    return findIn(styles_, name);
}

const TemplateAttribute* TemplateLibrary::findConstant(std::string_view name) const {
    return findIn(constants_, name);
}

std::vector<std::string> TemplateLibrary::names() const {
    std::vector<std::string> names;
    for (const auto& [name, root] : templates_) {
        names.push_back(name);
    }
    return names;
}

// The pointer stays valid until the cache is cleared. If expansion throws, nothing is stored, and
// the next call tries again. Templates nested in this one are not taken from the cache, because
// their result depends on what is passed to them.
const TemplateElement* TemplateLibrary::expanded(const std::string& name) {
    if (const TemplateElement* known = findIn(expanded_, name)) {
        return known;
    }
    const TemplateElement* written = findTemplate(name);
    return written ? &expanded_.emplace(name, expandTemplate(*this, *written)).first->second : nullptr;
}

} // namespace zovav
