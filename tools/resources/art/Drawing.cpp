/*
 * Walks a sprite's element tree and writes it out as SVG text. Each element passes through its
 * loop and condition, then becomes a part, a painted shape or a plain SVG element, and its
 * children are expanded the same way in a nested scope of variables. Gradients, clips and blurs
 * met on the way are gathered once each and placed in front of the body at the end. Faults found
 * while expanding an element are reported at that element.
 */
#include "art/Drawing.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>

#include "art/Library.h"
#include "art/Shapes.h"

namespace zovav {
namespace {

using Attributes = std::map<std::string, std::string>;

// Counts every level of children, plain groups as well as parts, so that a part which contains
// itself ends in an error and not in a stack overflow.
constexpr int kMaxNesting = 64;

// Names that may pass into the output as they are. A part is looked up first, so a part of the
// same name wins.
const std::set<std::string_view> kSvgElements = {
    "g",    "path", "circle",         "ellipse",        "rect", "line",     "polygon", "polyline",
    "defs", "text", "linearGradient", "radialGradient", "stop", "clipPath", "mask",    "pattern",
};

/// A gradient's element and geometry, by the word that may open its list of colours.
const std::map<std::string, std::pair<const char*, const char*>> kGradients = {
    {"down", {"linearGradient", R"(x2="0" y2="1")"}},
    {"across", {"linearGradient", ""}},
    {"slant", {"linearGradient", R"(y2="1")"}},
    {"radial", {"radialGradient", ""}},
    {"ball", {"radialGradient", R"(cx=".36" cy=".28" r=".82")"}},
};

/// The gradient of each `paint` style; @ stands for the material.
const std::map<std::string, std::string> kPaintStyles = {
    {"down", "down @.light @ @"},
    {"ball", "ball @.light @ @.shade"},
    {"tube", "across @ @.light @ @ @.shade"},
    {"flat", "@"},
};

// Removes the attribute as well as returning it, because whatever stays in the map is written into
// the SVG.
std::optional<std::string> take(Attributes& attributes, const std::string& name) {
    auto node = attributes.extract(name);
    return node ? std::optional(std::move(node.mapped())) : std::nullopt;
}

// Goes through the text once and does not look at what it has inserted, so a replacement may
// contain the letter itself, as "&amp;" does.
std::string replaced(std::string_view text, char letter, std::string_view replacement) {
    std::string result;
    for (const char& next : text) {
        result += next == letter ? replacement : std::string_view(&next, 1);
    }
    return result;
}

std::string escaped(std::string_view text) {
    // The ampersand goes first; otherwise the "&lt;" made from "<" would become "&amp;lt;".
    return replaced(replaced(replaced(text, '&', "&amp;"), '<', "&lt;"), '"', "&quot;");
}

// Escapes the attribute values but not the content, which must already be markup or escaped text.
std::string tag(std::string_view name, const Attributes& attributes, std::string_view content) {
    std::string opening(name);
    for (const auto& [attribute, value] : attributes) {
        opening += fmt::format(R"( {}="{}")", attribute, escaped(value));
    }
    return fmt::format("<{}>{}</{}>", opening, content, name);
}

/// "x y [scale [degrees]]" as an SVG transform.
std::string placement(const std::string& text) {
    const std::vector<double> numbers = parseNumbers(text);
    if (numbers.size() < 2 || numbers.size() > 4) {
        throw std::invalid_argument("at is \"x y [scale [degrees]]\"");
    }
    // SVG applies the rightmost step first: scale, then rotate, then move. "10 20 2" gives
    // "translate(10 20) rotate(0) scale(2) ". The trailing space separates it from a transform
    // that may follow.
    return fmt::format("translate({} {}) rotate({}) scale({}) ", numbers[0], numbers[1],
                       numbers.size() > 3 ? numbers[3] : 0, numbers.size() > 2 ? numbers[2] : 1);
}

// Expands one sprite. The definitions and the nesting depth build up during the walk, so each
// document needs an object of its own.
class Drawing {
public:
    explicit Drawing(const Library& library) : library_(library) {}

    std::string document(const SpriteSource& sprite) {
        // The body has to come first, because expanding it is what fills definitions_.
        const std::string body = children(sprite.element, sprite.scope);
        std::string definitions;
        for (const auto& [definition, id] : definitions_) {
            // The id is put in only now. Until then the text holds @, so that equal definitions
            // compare as equal.
            definitions += replaced(definition, '@', fmt::format("made{}", id));
        }
        // The view box puts the origin in the middle: a sprite of 100 by 60 gets "-50 -30 100 60".
        return fmt::format(
            R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{} {} {} {}" preserveAspectRatio="none" )"
            R"(stroke-linejoin="round" stroke-linecap="round"><defs>{}</defs>{}</svg>)",
            -sprite.width / 2, -sprite.height / 2, sprite.width, sprite.height, definitions, body);
    }

private:
    std::string children(pugi::xml_node parent, const Scope& outer) {
        if (++nesting_ > kMaxNesting) {
            throw library_.errorAt(parent, "a part draws itself without end");
        }
        std::string svg;
        // Shared by all the children in order, so a `let` is seen by the siblings after it and is
        // gone when the parent ends.
        Scope scope(&outer);
        for (const pugi::xml_node child : parent) {
            try {
                if (child.type() == pugi::node_pcdata) {
                    svg += escaped(scope.substitute(child.value()));
                } else if (std::string_view(child.name()) == "let") {
                    for (const pugi::xml_attribute variable : child.attributes()) {
                        scope.set(variable.name(), scope.substitute(variable.value()));
                    }
                } else {
                    svg += repeated(child, scope);
                }
            } catch (const std::invalid_argument& fault) {
                // Helpers that parse numbers, colours or names do not know where they are in the
                // sheet; the element is added here.
                throw library_.errorAt(child, fault.what());
            }
        }
        --nesting_;
        return svg;
    }

    std::string repeated(pugi::xml_node node, const Scope& scope) {
        std::string svg;
        for (Scope& turn : scope.turns(node.attribute("for").value())) {
            // Tested in each turn, so the condition can use the loop variable. Without an `if` the
            // element is drawn.
            if (turn.holds(node.attribute("if").as_string("1"))) {
                svg += element(node, turn);
            }
        }
        return svg;
    }

    std::string element(pugi::xml_node node, Scope& scope) {
        Attributes attributes;
        for (const pugi::xml_attribute attribute : node.attributes()) {
            if (const std::string_view name = attribute.name(); name != "for" && name != "if") {
                attributes.emplace(name, scope.substitute(attribute.value()));
            }
        }
        // These two are not SVG attributes. They become variables before the children are
        // expanded, so that every painted shape further down can read them.
        for (const char* inherited : {"edge", "lip"}) {
            if (auto value = take(attributes, inherited)) {
                scope.set(inherited, *value);
            }
        }
        // A `part` attribute overrides the element's own name, which allows a part to be chosen by
        // a variable.
        std::string name = take(attributes, "part").value_or(node.name());
        std::string content;
        if (const pugi::xml_node part = library_.findPart(name)) {
            // The part's children are drawn here, not those of the calling element. Attributes
            // that are no arguments, such as `at`, end up on the surrounding group.
            content = partContent(part, attributes, scope);
            name = "g";
        } else if (!kSvgElements.contains(name)) {
            throw std::invalid_argument(fmt::format("unknown element or part '{}'", name));
        } else if (const auto paint = take(attributes, "paint")) {
            content = painted(take(attributes, "d").value_or(""), *paint, children(node, scope), scope);
            name = "g";
        } else {
            content = children(node, scope);
        }
        // Only the presence of `mirror` counts, not its value. It is taken before the tag is
        // written, to keep it out of the SVG.
        const bool mirrored = take(attributes, "mirror").has_value();
        expandShorthands(attributes);
        std::string svg = tag(name, attributes, content);
        if (mirrored) {
            // Adds a flipped copy beside the original. The flip encloses the element's own
            // transform, so a shape placed at x = 20 appears again at x = -20.
            svg += tag("g", {{"transform", "scale(-1 1)"}}, svg);
        }
        return svg;
    }

    /// Takes the attributes that the part declares as its arguments; the rest stay on the group around it.
    std::string partContent(pugi::xml_node part, Attributes& attributes, const Scope& caller) {
        Scope scope(&caller);
        for (const pugi::xml_attribute parameter : part.attributes()) {
            if (const std::string name = parameter.name(); name != "id") {
                const auto argument = take(attributes, name);
                // An argument was already substituted in the caller's scope. A default is
                // substituted here, so it can refer to parameters declared before it.
                scope.set(name, argument ? *argument : scope.substitute(parameter.value()));
            }
        }
        return children(part, scope);
    }

    void expandShorthands(Attributes& attributes) {
        if (const auto at = take(attributes, "at")) {
            // Goes in front of an existing transform, so the placement is applied last, to the
            // result of the others.
            attributes["transform"].insert(0, placement(*at));
        }
        if (const auto line = take(attributes, "line")) {
            // Splits at the last space, since the colour may itself be a list: "#fff #000 2" is a
            // stroke "#fff #000" of width 2. The fill is switched off unless one was given,
            // because SVG fills with black by default.
            const size_t space = line->rfind(' ');
            attributes["stroke-width"] = fmt::format("{}", parseNumber(line->substr(space + 1)));
            attributes["stroke"] = line->substr(0, space);
            attributes.try_emplace("fill", "none");
        }
        if (const auto shape = take(attributes, "clip")) {
            attributes["clip-path"] = clipPath(expandPath(*shape), 0);
        }
        if (const auto radius = take(attributes, "blur")) {
            // The filter region reaches half the shape's size beyond it on each side; a blur that
            // spreads further is cut off there.
            attributes["filter"] = define(fmt::format(
                R"(<filter id="@" x="-50%" y="-50%" width="200%" height="200%" color-interpolation-filters="sRGB">)"
                R"(<feGaussianBlur stdDeviation="{}"/></filter>)",
                parseNumber(*radius)));
        }
        // Runs after the shorthands, so that the stroke set by `line` also becomes a colour or
        // gradient. Only values change, which keeps the iteration valid.
        for (auto& [name, value] : attributes) {
            if (name == "d") {
                value = expandPath(value);
            } else if (name == "fill" || name == "stroke" || name == "stop-color") {
                value = brush(value);
            }
        }
    }

    /// The house style: an outline in the deepest shade, a dark lip below, a lit rim above, a gradient between.
    std::string painted(const std::string& shape, const std::string& paint, const std::string& inside,
                        const Scope& scope) {
        // The first word is the material and the second the style, which may be left out and is
        // then "down".
        const std::vector<std::string> words = split(paint);
        const auto style = kPaintStyles.find(words.size() > 1 ? words[1] : "down");
        const Material* material = words.empty() ? nullptr : library_.findMaterial(words[0]);
        if (shape.empty() || !material || style == kPaintStyles.end()) {
            throw std::invalid_argument(fmt::format("cannot paint '{}': needs a path, a material and a style", paint));
        }
        const std::string path = expandPath(shape);
        const double edge = scope.evaluate("edge");
        const double lip = scope.evaluate("lip");
        const std::string face = brush(replaced(style->second, '@', words[0]));
        std::string svg;
        // A stroke lies half inside the path, so twice the edge is needed to show `edge` units
        // outside. The inner half is covered by the fill drawn next.
        if (edge > 0) {
            svg += fmt::format(R"(<path d="{0}" fill="{1}" stroke="{1}" stroke-width="{2}"/>)", path, material->line,
                               2 * edge);
        }
        // With a lip the whole shape starts in the dark shade, and the relief then covers all but
        // its lower margin.
        svg += fmt::format(R"(<path d="{}" fill="{}"/>)", path, lip > 0 ? material->shade : face);
        std::string relief;
        if (lip > 0) {
            // A lip of 5 gives a rim of 2 and moves the face by 0.8 and 2; a lip of 10 would give
            // 4 and is held at 3.
            const double rim = std::min(lip * 0.4, 3.0);
            // Inside a clip shifted up by the lip, the bright rim is drawn first and the face over
            // it, moved slightly right and down, so that the rim stays visible along the top and
            // left.
            relief = fmt::format(R"svg(<g clip-path="{0}"><path d="{1}" fill="{2}"/>)svg"
                                 R"svg(<path d="{1}" fill="{3}" transform="translate({4} {5})"/></g>)svg",
                                 clipPath(path, -lip), path, brush(replaced("#fff @.light @.light @", '@', words[0])),
                                 face, rim * 0.4, rim);
        }
        // The shifted relief reaches above the shape, and the children may reach anywhere; this
        // clip holds both within the original outline.
        if (!relief.empty() || !inside.empty()) {
            svg += tag("g", {{"clip-path", clipPath(path, 0)}}, relief + inside);
        }
        return svg;
    }

    /// One colour, or a gradient through several; each may end in "/opacity".
    std::string brush(const std::string& text) {
        std::vector<std::string> stops = split(text);
        // A single word is a plain colour. Text with a parenthesis, such as "rgb(1, 2, 3)", is one
        // SVG value despite its spaces and must not be split.
        if (stops.size() < 2 || text.find('(') != std::string::npos) {
            return colour(text);
        }
        auto gradient = kGradients.find(stops.front());
        if (gradient == kGradients.end()) {
            // Without a direction the first word is already a colour, so it is kept and the
            // gradient runs down.
            gradient = kGradients.find("down");
        } else {
            stops.erase(stops.begin());
        }
        std::string content;
        for (size_t index = 0; index < stops.size(); ++index) {
            const std::vector<std::string> stop = split(stops[index], "/");
            // Three colours get the offsets 0, 0.5 and 1. The lower limit of 1 avoids a division
            // by zero when only one colour follows the direction.
            content += fmt::format(R"(<stop offset="{}" stop-color="{}" stop-opacity="{}"/>)",
                                   static_cast<double>(index) / std::max(1.0, static_cast<double>(stops.size()) - 1),
                                   colour(stop.empty() ? "" : stop[0]), stop.size() > 1 ? parseNumber(stop[1]) : 1);
        }
        return define(
            fmt::format(R"(<{0} id="@" {1}>{2}</{0}>)", gradient->second.first, gradient->second.second, content));
    }

    std::string colour(const std::string& text) const {
        if (text.starts_with('#') || text == "none" || text.find('(') != std::string::npos) {
            return text;
        }
        // Without a dot this is the text's length, so the suffix is empty and selects the body
        // colour; substr would throw on npos itself.
        const size_t dot = std::min(text.find('.'), text.size());
        if (const Material* material = library_.findMaterial(text.substr(0, dot))) {
            for (const auto& [suffix, shade] : {std::pair{"", &Material::body},
                                                {".light", &Material::light},
                                                {".shade", &Material::shade},
                                                {".line", &Material::line}}) {
                if (text.substr(dot) == suffix) {
                    return material->*shade;
                }
            }
        }
        throw std::invalid_argument(fmt::format("unknown colour '{}'", text));
    }

    std::string clipPath(const std::string& path, double shiftY) {
        return define(fmt::format(R"svg(<clipPath id="@"><path d="{}" transform="translate(0 {})"/></clipPath>)svg",
                                  path, shiftY));
    }

    /// Adds a definition whose id is written as @, once however often it is asked for, and returns its reference.
    std::string define(std::string definition) {
        // A new definition takes the count before insertion as its id, so the first is 0. If the
        // text is already there, try_emplace leaves it alone and its old id is used.
        const size_t id = definitions_.try_emplace(std::move(definition), definitions_.size()).first->second;
        return fmt::format("url(#made{})", id);
    }

    const Library& library_;
    // Maps each definition's text, with @ in place of its id, to that id.
    std::map<std::string, size_t> definitions_;
    int nesting_ = 0;
};

} // namespace

std::string expandDrawing(const Library& library, const SpriteSource& sprite) {
    return Drawing(library).document(sprite);
}

} // namespace zovav
