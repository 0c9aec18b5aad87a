/*
 * Expands a template by walking its written tree and building a new one with all names resolved.
 * An Expansion first sorts what the using element passes into parameters, overrides for inner ids,
 * slot contents and leftovers for the root. It then resolves the root's attributes and children,
 * and when a tag names another template, it hands the resolved element to a nested Expansion.
 * Values are therefore substituted in the template that wrote them, before they are passed
 * inwards. Parameters, overrides, slots and used ids belong to one Expansion and are not shared
 * with nested ones.
 */
#include "stage/templates/TemplateExpander.h"

#include "stage/templates/TemplateLibrary.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <set>

#include <fmt/format.h>

namespace zovav {

namespace {

// Bounds both templates within templates and styles built on styles. Levels 0 to 24 pass, and
// level 25 is taken for endless recursion.
constexpr int kMaxNesting = 24;
constexpr int kMaxRepeat = 1000;
constexpr std::string_view kParameterPrefix = "param.";

// Only an empty value and "false" are false, so "0" counts as true. An empty parameter in `if`
// thus drops the element.
bool isTrue(std::string_view value) {
    return !value.empty() && value != "false";
}

bool isNameCharacter(char character) {
    return std::isalnum(static_cast<unsigned char>(character)) != 0 || character == '_';
}

/// Whether an element below `root`, as written, has this tag (any, if empty) and id.
bool declares(const TemplateElement& root, std::string_view tag, std::string_view id) {
    // The root itself is not compared. An empty id matches elements without an id, which is how
    // the unnamed slot is found.
    return std::ranges::any_of(root.children, [&](const TemplateElement& child) {
        const TemplateAttribute* childId = child.find("id");
        const bool matches = (tag.empty() || child.tag == tag) && (childId ? childId->value == id : id.empty());
        return matches || declares(child, tag, id);
    });
}

/// One use of a template: its root as written, and what the using element hands to it.
class Expansion {
public:
    Expansion(const TemplateLibrary& library, const TemplateElement& root, TemplateElement use, int nesting)
        : library_(library), root_(root), nesting_(nesting) {
        if (nesting > kMaxNesting) {
            throw TemplateError(use.where, "the template contains itself");
        }
        // This must come first: it takes the parameters out of `use`, and otherwise they would end
        // up as attributes of the root.
        bindParameters(use);
        // What this template has no place for goes to its root, which may be a template that has.
        for (TemplateAttribute& attribute : use.attributes) {
            // "label.text" becomes "text" for the id "label". "row.label.text" becomes
            // "label.text" for "row", and if that is a template too, its own Expansion splits the
            // name again.
            const std::size_t dot = attribute.name.find('.');
            const std::string id = attribute.name.substr(0, dot);
            if (dot != std::string::npos && declares(root, "", id)) {
                attribute.name.erase(0, dot + 1);
                overrides_[id].push_back(std::move(attribute));
            } else {
                rootAttributes_.push_back(std::move(attribute));
            }
        }
        for (TemplateElement& child : use.children) {
            const TemplateAttribute* slot = child.find("slot");
            const std::string id = slot ? slot->value : "";
            // A child without a `slot` attribute goes to the unnamed slot. If the slot is not
            // found, the attribute stays on the child, so that a template at the root can match it
            // in turn.
            if (!child.isData() && declares(root, "slot", id)) {
                child.remove("slot");
                slots_[id].push_back(std::move(child));
            } else {
                rootChildren_.push_back(std::move(child));
            }
        }
    }

    TemplateElement run() {
        TemplateElement element = resolveAttributes(root_, rootAttributes_);
        expandChildren(root_, element.children);
        std::ranges::move(rootChildren_, std::back_inserter(element.children));
        TemplateElement result = resolveTag(std::move(element));
        // If the root's tag was a template, the nested run has left its own scope here. The inside
        // is described by this file, while tagScope keeps the file that wrote the final tag.
        result.scope = root_.scope;
        return result;
    }

private:
    void bindParameters(TemplateElement& use) {
        for (const TemplateAttribute& declared : root_.attributes) {
            if (declared.name.starts_with(kParameterPrefix)) {
                const std::string name = declared.name.substr(kParameterPrefix.size());
                const std::optional<TemplateAttribute> given = use.remove(name);
                // Parameters are bound in the order written, so a default may use those declared
                // before it. A parameter passed as empty stays empty and does not fall back to the
                // default.
                parameters_[name] = given ? *given : substituted(declared);
            }
        }
    }

    // Handles "$name", "${name}" and "$$". With n = 2 and count = 5, "$n of ${count}px$$" becomes
    // "2 of 5px$". Inserted values are not scanned again, and a parameter hides a constant of the
    // same name.
    TemplateAttribute substituted(const TemplateAttribute& written) const {
        TemplateAttribute result{written.name, "", written.where, written.scope};
        std::string_view rest = written.value;
        for (std::size_t dollar = rest.find('$'); dollar != std::string_view::npos; dollar = rest.find('$')) {
            result.value += rest.substr(0, dollar);
            rest.remove_prefix(dollar + 1);
            if (rest.starts_with('$')) {
                result.value += '$';
                rest.remove_prefix(1);
                continue;
            }
            const std::string name = takeName(rest);
            if (const auto parameter = parameters_.find(name); parameter != parameters_.end()) {
                result.value += parameter->second.value;
                // A wrong value is the mistake of whoever passed it.
                result.where = parameter->second.where;
            } else if (const TemplateAttribute* constant = library_.findConstant(name)) {
                result.value += constant->value;
            } else {
                throw TemplateError(written.where, fmt::format("no parameter or constant \"${}\"", name));
            }
        }
        result.value += rest;
        return result;
    }

    /// Takes "name" or "{name}" off the front.
    static std::string takeName(std::string_view& text) {
        // A brace that is not closed falls through to the search below, which stops at once and
        // gives an empty name.
        if (const std::size_t end = text.find('}'); text.starts_with('{') && end != std::string_view::npos) {
            std::string name(text.substr(1, end - 1));
            text.remove_prefix(end + 1);
            return name;
        }
        std::string name(text.begin(), std::ranges::find_if_not(text, isNameCharacter));
        text.remove_prefix(name.size());
        return name;
    }

    void applyStyles(const TemplateAttribute& names, TemplateElement& element, int nesting) const {
        // Later names win over earlier ones, because set() displaces what is already there.
        for (const std::string& name : splitWords(names.value)) {
            const TemplateElement* style = library_.findStyle(name);
            if (!style) {
                throw TemplateError(names.where, fmt::format("no style \"{}\"", name));
            }
            if (nesting > kMaxNesting) {
                throw TemplateError(style->where, fmt::format("style \"{}\" builds on itself", name));
            }
            // The base goes first so that the style can override it. Its names are used as
            // written, without substitution.
            if (const TemplateAttribute* base = style->find("style")) {
                applyStyles(*base, element, nesting + 1);
            }
            for (const TemplateAttribute& attribute : style->attributes) {
                if (attribute.name != "style") {
                    // Parameters in a style take the values of the template that uses the style.
                    element.set(substituted(attribute));
                }
            }
        }
    }

    /// The element without its children. Its own attributes win over its styles, and `given` ones over both.
    TemplateElement resolveAttributes(const TemplateElement& written, const std::vector<TemplateAttribute>& given) {
        TemplateElement own;
        for (const TemplateAttribute& attribute : written.attributes) {
            if (&written != &root_ || !attribute.name.starts_with(kParameterPrefix)) {
                own.attributes.push_back(substituted(attribute));
            }
        }
        for (const TemplateAttribute& attribute : given) {
            // These values were substituted by the using template. Doing it again would misread a
            // "$" that came from "$$".
            own.set(attribute);
        }
        TemplateElement element{written.tag, {}, {}, written.where, written.scope, written.scope};
        // Taken after the given attributes are merged, so a `style` from outside replaces the
        // written one.
        if (const std::optional<TemplateAttribute> styles = own.remove("style")) {
            applyStyles(*styles, element, 0);
        }
        for (TemplateAttribute& attribute : own.attributes) {
            // An empty value falls back to the style. If the tag has width 50, its style 80 and
            // the using element passes an empty width, the result is 80; without a width in the
            // style, the empty attribute stays.
            if (!attribute.value.empty() || !element.find(attribute.name)) {
                element.set(std::move(attribute));
            }
        }
        return element;
    }

    void expandChildren(const TemplateElement& written, std::vector<TemplateElement>& out) {
        for (const TemplateElement& child : written.children) {
            const TemplateAttribute* repeat = child.find("repeat");
            if (!repeat) {
                expandChild(child, out);
                continue;
            }
            // Restored after the loop, so that an inner repeat hides the outer "i" and "n" only
            // for its own elements.
            const auto outer = parameters_;
            const int count = repeatCount(substituted(*repeat));
            for (int i = 0; i < count; ++i) {
                parameters_["i"] = {"i", std::to_string(i), child.where};
                parameters_["n"] = {"n", std::to_string(i + 1), child.where};
                expandChild(child, out);
            }
            parameters_ = outer;
        }
    }

    static int repeatCount(const TemplateAttribute& repeat) {
        int count = -1;
        const char* end = repeat.value.data() + repeat.value.size();
        // Comparing with `end` rejects "3x". For empty or overflowing text from_chars leaves
        // `count` at -1, which the range check rejects.
        if (std::from_chars(repeat.value.data(), end, count).ptr != end || count < 0 || count > kMaxRepeat) {
            throw TemplateError(repeat.where, fmt::format("repeat must be a number from 0 to {}", kMaxRepeat));
        }
        return count;
    }

    void expandChild(const TemplateElement& written, std::vector<TemplateElement>& out) {
        const TemplateAttribute* writtenId = written.find("id");
        const std::string id = writtenId ? substituted(*writtenId).value : "";
        if (written.tag == "slot") {
            // Copied, not moved, since a repeated slot is filled several times. The contents were
            // already expanded by the using template. A slot that was passed nothing adds nothing.
            std::ranges::copy(slots_[id], std::back_inserter(out));
            return;
        }

        TemplateElement element = resolveAttributes(written, overrides_[id]);
        element.remove("repeat");
        // Read from the resolved element, so a style or an override such as "label.if" can decide
        // too.
        const std::optional<TemplateAttribute> wanted = element.remove("if");
        const std::optional<TemplateAttribute> unwanted = element.remove("unless");
        if ((wanted && !isTrue(wanted->value)) || (unwanted && isTrue(unwanted->value))) {
            return;
        }
        // Checked after the conditions, so two alternatives with opposite conditions may share an
        // id. A repeated element with a fixed id fails on its second copy.
        if (!id.empty() && !element.isData() && !ids_.insert(id).second) {
            throw TemplateError(written.where, fmt::format("the id \"{}\" is used twice", id));
        }
        // Below an id the others may recur, since "first/bar" and "second/bar" tell them apart.
        std::set<std::string> outerIds;
        if (!id.empty()) {
            outerIds.swap(ids_);
        }
        // Children are expanded before the tag, while this template's parameters apply;
        // resolveTag() may then hand them to another template as slot contents.
        expandChildren(written, element.children);
        if (!id.empty()) {
            outerIds.swap(ids_);
        }
        out.push_back(resolveTag(std::move(element)));
    }

    /// Replaces the use of a template by that template; widgets, classes and data stay.
    TemplateElement resolveTag(TemplateElement element) const {
        std::string name = element.tag;
        if (element.tag == "use") {
            name = element.remove("template").value_or(TemplateAttribute{}).value;
        }
        const TemplateElement* used = library_.findTemplate(name);
        const bool namesClass = std::isupper(static_cast<unsigned char>(element.tag.front())) != 0;
        // The root of Example.xml may be the class <Example>.
        if (used && !(namesClass && used == &root_)) {
            // Copied before the element is moved away. The result is placed where the template is
            // used, not at the root in its own file.
            const SourceLine where = element.where;
            TemplateElement result = Expansion(library_, *used, std::move(element), nesting_ + 1).run();
            result.where = where;
            return result;
        }
        // A <use> without a known template ends up here as well, since "use" is not a widget tag.
        if (!namesClass && !element.isData() && !TemplateLibrary::isWidgetTag(element.tag)) {
            throw TemplateError(element.where, fmt::format("no template \"{}\"", name));
        }
        return element;
    }

    const TemplateLibrary& library_;
    const TemplateElement& root_;
    int nesting_;
    std::map<std::string, TemplateAttribute> parameters_;
    std::map<std::string, std::vector<TemplateAttribute>> overrides_;
    std::map<std::string, std::vector<TemplateElement>> slots_;
    std::vector<TemplateAttribute> rootAttributes_;
    std::vector<TemplateElement> rootChildren_;
    std::set<std::string> ids_;
};

} // namespace

TemplateElement expandTemplate(const TemplateLibrary& library, const TemplateElement& root) {
    // With an empty using element the parameters take their defaults and the slots stay empty.
    return Expansion(library, root, {}, 0).run();
}

} // namespace zovav
