/*
 * Turns the XML sheets of an atlas into materials, parts, constants and a flat list of sprites to
 * draw. The static functions choose folders and files; the constructor then parses the files in
 * the order given and hands the children of each root to declare, which passes a sprite on to
 * addSprite once for each turn of its loop. Settings are worked out at that moment, so a constant
 * must be declared before the sprites whose settings use it. Parts and sprites hold nodes inside
 * the parsed sheets and must not outlive the library.
 */
#include "art/Library.h"

#include <fmt/core.h>

#include <algorithm>

namespace zovav {
namespace {

/// A sprite's small copy is named as the sprite, followed by this.
constexpr std::string_view kIconSuffix = "-icon";

} // namespace

std::vector<std::string> Library::atlases(const Path& artDir) {
    std::vector<std::string> names;
    for (const Path& file : listFiles(artDir, ".svg")) {
        // The first step of the relative path names the atlas, however deep the file lies:
        // house/doors/oak.svg belongs to house.
        const std::string folder = file.lexically_relative(artDir).begin()->string();
        if (file.parent_path() != artDir && std::ranges::find(names, folder) == names.end()) {
            names.push_back(folder);
        }
    }
    return names;
}

std::vector<Path> Library::sheetsOf(const Path& artDir, const std::string& atlas) {
    std::vector<Path> sheets = listFiles(artDir, ".svg");
    std::erase_if(sheets, [&](const Path& file) { return file.parent_path() != artDir; });
    const std::vector<Path> own = listFiles(artDir / atlas, ".svg");
    for (const Path& file : own) {
        // Parts are lent only by sheets that draw no sprites, which would otherwise be drawn twice.
        pugi::xml_document sheet;
        sheet.load_file(file.c_str());
        for (const std::string& name : split(sheet.document_element().attribute("borrows").value())) {
            const Path lent = artDir / name;
            const std::string text = std::filesystem::exists(lent) ? readFile(lent) : std::string();
            if (text.empty() || text.find("<sprite") != std::string::npos) {
                throw SourceError(file, 1, fmt::format("borrows {}, which is no sheet of parts alone", name));
            }
            // Two sheets may borrow the same one; listed twice, its parts would be refused as
            // defined twice.
            if (std::ranges::find(sheets, lent) == sheets.end()) {
                sheets.push_back(lent);
            }
        }
    }
    // The atlas's own sheets come last, so that they can use the constants of the others and
    // replace their materials.
    std::ranges::copy(own, std::back_inserter(sheets));
    return sheets;
}

Library::Library(const std::vector<Path>& sheets) {
    constants_.set("edge", "3");
    constants_.set("lip", "5");
    for (const Path& file : sheets) {
        // A deque leaves its elements in place as it grows, so the nodes kept in parts_ and
        // sprites_ stay valid.
        Sheet& sheet = sheets_.emplace_back();
        sheet.file = file;
        sheet.text = readFile(file);
        // pugixml parses a copy of this buffer, so the text stays as read and offsets into it
        // still lead to the right line.
        const pugi::xml_parse_result parsed = sheet.document.load_buffer(sheet.text.data(), sheet.text.size());
        if (!parsed) {
            throw SourceError(file, lineAt(sheet.text, parsed.offset), parsed.description());
        }
        for (const pugi::xml_node element : sheet.document.document_element()) {
            try {
                declare(element);
            } catch (const std::invalid_argument& fault) {
                throw errorAt(element, fault.what());
            }
        }
    }
}

void Library::declare(pugi::xml_node element) {
    const std::string_view kind = element.name();
    if (kind == "let") {
        for (const pugi::xml_attribute constant : element.attributes()) {
            // Constants are set one by one, so one may use those before it: a="2" b="{a * 3}"
            // makes b 6.
            constants_.set(constant.name(), constants_.substitute(constant.value()));
        }
    } else if (kind == "materials") {
        for (const pugi::xml_attribute material : element.attributes()) {
            const std::vector<std::string> shades = split(material.value());
            if (shades.size() != 4) {
                throw std::invalid_argument(fmt::format("material '{}' needs four colours", material.name()));
            }
            materials_[material.name()] = {shades[0], shades[1], shades[2], shades[3]};
        }
    } else if (kind == "part") {
        if (!parts_.emplace(element.attribute("id").value(), element).second) {
            throw std::invalid_argument(fmt::format("part '{}' is defined twice", element.attribute("id").value()));
        }
    } else if (kind == "sprite") {
        for (const Scope& turn : constants_.turns(element.attribute("for").value())) {
            addSprite(element, turn);
        }
    } else {
        throw std::invalid_argument(fmt::format("expected sprite, part, let or materials, found '{}'", kind));
    }
}

void Library::addSprite(pugi::xml_node element, const Scope& scope) {
    // The sheet's root element gives the defaults for all its sprites.
    const auto setting = [&](const char* name, const char* fallback = "") {
        // The sprite's own attribute wins, then the root's, then the fallback. Braces are filled
        // in last, so even a default on the root can differ with each turn.
        return scope.substitute(
            element.attribute(name).as_string(element.parent().attribute(name).as_string(fallback)));
    };
    const std::vector<double> size = parseNumbers(setting("size"));
    SpriteSource sprite;
    sprite.name = setting("name");
    sprite.element = element;
    sprite.scope = scope;
    sprite.scale = parseNumber(setting("scale", "1"));
    sprite.border = parseNumbers(setting("border"));
    // The border is measured from the edges of the canvas, so a sliced sprite is not trimmed,
    // whatever its trim says.
    sprite.trim = sprite.border.empty() && setting("trim") != "no";
    sprite.pageGroup = setting("page");
    sprite.ownPage = sprite.pageGroup == "own";
    const std::string blocks = setting("blocks");
    if (!blocks.empty() && blocks != "keep" && blocks != "fine" && blocks != "whole") {
        throw std::invalid_argument("blocks is \"keep\", \"fine\" or \"whole\"");
    }
    sprite.keepBlocks = blocks == "keep";
    sprite.fineBlocks = blocks == "fine";
    sprite.wholePage = sprite.fineBlocks || blocks == "whole";
    const auto isNameLetter = [](unsigned char letter) {
        return std::isalnum(letter) || letter == '-' || letter == '_';
    };
    if (sprite.name.empty() || !std::ranges::all_of(sprite.name, isNameLetter)) {
        throw std::invalid_argument("a sprite needs a name of letters, digits and dashes");
    }
    // With one number, front and back are the same, so "64" is a square of 64 by 64, while "64 32"
    // is 64 wide and 32 high.
    if (size.empty() || size.size() > 2 || size.front() < 1 || size.back() < 1 || sprite.scale <= 0) {
        throw std::invalid_argument("a sprite needs a size, \"side\" or \"width height\", and a positive scale");
    }
    if (!sprite.border.empty() && sprite.border.size() != 4) {
        throw std::invalid_argument("a border is \"left top right bottom\"");
    }
    sprite.width = size.front();
    sprite.height = size.back();
    // A small copy for menus, on pages of its own: showing it does not read the large page of the original.
    const double iconPixels = element.attribute("icon").as_double();
    if (!element.attribute("icon").empty() && iconPixels < 1) {
        throw std::invalid_argument("an icon is a positive number of pixels");
    }
    if (iconPixels >= 1) {
        SpriteSource icon = sprite;
        icon.name += kIconSuffix;
        // The longer side comes out at the pixels asked for: 256 by 128 units with icon="64" gives
        // a scale of 0.25, so 64 by 32 pixels.
        icon.scale = iconPixels / std::max(sprite.width, sprite.height);
        if (setting("iconTrim") == "yes") {
            // The scale above is then a first guess, which PackedAtlas corrects by what the
            // drawing covers.
            icon.drawnSide = iconPixels;
        }
        // Icons are drawn alone, from a page shared by every sheet: none needs the company of another.
        icon.ownPage = false;
        icon.wholePage = false;
        icon.pageGroup = "icons";
        sprites_.push_back(std::move(icon));
    }
    sprites_.push_back(std::move(sprite));
}

const Material* Library::findMaterial(const std::string& name) const {
    const auto found = materials_.find(name);
    return found == materials_.end() ? nullptr : &found->second;
}

pugi::xml_node Library::findPart(const std::string& name) const {
    const auto found = parts_.find(name);
    return found == parts_.end() ? pugi::xml_node() : found->second;
}

// Finds the sheet by the root that the element hangs from. The element must come from one of this
// library's sheets.
const Library::Sheet& Library::sheetOf(pugi::xml_node element) const {
    return *std::ranges::find_if(sheets_, [&](const Sheet& sheet) { return sheet.document.root() == element.root(); });
}

int Library::lineOf(pugi::xml_node element) const {
    return lineAt(sheetOf(element).text, element.offset_debug());
}

SourceError Library::errorAt(pugi::xml_node element, std::string_view message) const {
    return {fileOf(element), lineOf(element), message};
}

} // namespace zovav
