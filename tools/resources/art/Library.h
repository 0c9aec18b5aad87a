#pragma once

#include <deque>
#include <map>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "Files.h"
#include "art/Scope.h"

namespace zovav {

/// The four shades in which a thing of one colour or stuff is painted.
struct Material {
    std::string light;
    std::string body;
    std::string shade;
    std::string line;
};

/// One picture to draw: a `<sprite>` element with one turn of its loop.
struct SpriteSource {
    std::string name;
    pugi::xml_node element;
    Scope scope;
    double width = 0;
    double height = 0;
    /// Pixels per unit.
    double scale = 1;
    /// Left, top, right and bottom of a sliced sprite; otherwise empty.
    std::vector<double> border;
    bool trim = true;
    /// When positive, the picture is cut to what it draws, and that is drawn this many pixels on its longer side: a
    /// menu's copy of a thing drawn on a canvas shared with others, such as a door on the house's.
    double drawnSide = 0;
    bool ownPage = false;
    /// Stays in blocks however far they are from its pixels, for sprites that must share a page with their group.
    bool keepBlocks = false;
    /// Held to the close bound of small sprites whatever its size, for what the player looks at closest.
    bool fineBlocks = false;
    /// Goes to a page kept as pixels with the sprites of its page that have this too, should one of them fail, for
    /// sprites drawn side by side, such as a character's parts, which a page shared draws in one call.
    bool wholePage = false;
    /// Sprites that name the same group share pages with each other alone.
    std::string pageGroup;
};

/// The parsed sheets of one atlas together with the shared ones: materials, parts, constants and sprites.
class Library {
public:
    /// The atlases under `artDir`, one for each folder.
    static std::vector<std::string> atlases(const Path& artDir);

    /// The shared sheets at the top of `artDir`, the sheets of parts that the atlas's own borrow
    /// (`<svg borrows="backgrounds/nature.svg">`), then the atlas's own.
    static std::vector<Path> sheetsOf(const Path& artDir, const std::string& atlas);

    explicit Library(const std::vector<Path>& sheets);
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;

    const std::vector<SpriteSource>& sprites() const { return sprites_; }
    const Material* findMaterial(const std::string& name) const;

    /// An empty node when there is no such part.
    pugi::xml_node findPart(const std::string& name) const;

    const Path& fileOf(pugi::xml_node element) const { return sheetOf(element).file; }
    int lineOf(pugi::xml_node element) const;
    SourceError errorAt(pugi::xml_node element, std::string_view message) const;

private:
    struct Sheet {
        Path file;
        std::string text;
        pugi::xml_document document;
    };

    const Sheet& sheetOf(pugi::xml_node element) const;
    void declare(pugi::xml_node element);
    void addSprite(pugi::xml_node element, const Scope& scope);

    std::deque<Sheet> sheets_;
    Scope constants_;
    std::map<std::string, Material> materials_;
    std::map<std::string, pugi::xml_node> parts_;
    std::vector<SpriteSource> sprites_;
};

} // namespace zovav
