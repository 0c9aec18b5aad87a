/*
 * Builds a tree of nodes from template elements. build() sets up a node, adds its components and
 * recurses into the child elements, and only then checks the bindings and configures the
 * components, which thus find their subtree complete. One Attributes object serves the node's own
 * settings and its components, and its last check refuses attributes that nobody took. Scope
 * numbers copied from the elements keep equal ids apart when bindings are counted.
 */
#include "stage/templates/TemplateBuilder.h"

#include "stage/TypeName.h"
#include "stage/templates/Attributes.h"
#include "stage/templates/TemplateElement.h"
#include "stage/templates/Templates.h"
#include "stage/widgets/SpriteWidget.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

namespace zovav {

namespace {

/// A point of a rectangle, by name or as two fractions.
std::optional<glm::vec2> readPoint(Attributes& attributes, std::string_view name) {
    // Read as text first to tell the two forms apart, then once more in the form found. The text
    // has a first character, because an empty attribute counts as absent.
    std::string text;
    if (!attributes.read(name, text)) {
        return std::nullopt;
    }
    glm::vec2 point;
    if (std::isalpha(static_cast<unsigned char>(text.front())) == 0) {
        attributes.read(name, point);
        return point;
    }
    // Fractions grow to the right and upwards, so "top" has y 1 and "bottom" y 0.
    attributes.read(name, point,
                    {{"top-left", {0, 1}},
                     {"top", {0.5f, 1}},
                     {"top-right", {1, 1}},
                     {"left", {0, 0.5f}},
                     {"center", {0.5f, 0.5f}},
                     {"right", {1, 0.5f}},
                     {"bottom-left", {0, 0}},
                     {"bottom", {0.5f, 0}},
                     {"bottom-right", {1, 0}}});
    return point;
}

/// An inset from the target's side at `side` (0 or 1), in units or percent.
void readEdge(Attributes& attributes, std::string_view name, float side, std::optional<Anchors::Edge>& edge) {
    std::string text;
    if (!attributes.read(name, text)) {
        return;
    }
    float inset = 0;
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), inset);
    // The view runs from where the number stopped to the string's terminating zero, so it holds
    // the unit or nothing.
    const std::string_view unit = stop;
    if (error != std::errc() || (!unit.empty() && unit != "%")) {
        attributes.fail(name, fmt::format("{}=\"{}\" is not a number or a percentage", name, text));
    }
    // Insets point into the target, so they are negated at side 1. An inset of 10 on the right
    // gives Edge{1, -10}; 25% gives Edge{0.25, 0} on the left and Edge{0.75, 0} on the right.
    const float inwards = side == 0 ? inset : -inset;
    edge = unit.empty() ? Anchors::Edge{side, inwards} : Anchors::Edge{side + inwards / 100, 0};
}

// `fill` sets the edges first, and a single edge then replaces its own when present: fill="10"
// with left="0" keeps the inset of 10 on the other three sides.
Anchors readAnchors(Attributes& attributes) {
    Anchors anchors;
    if (std::string fill; attributes.read("fill", fill) && fill == "screen") {
        anchors = Anchors::fillScreen();
    } else if (glm::vec2 inset; attributes.read("fill", inset)) {
        anchors.left = {0, inset.x};
        anchors.right = {1, -inset.x};
        anchors.bottom = {0, inset.y};
        anchors.top = {1, -inset.y};
    }
    readEdge(attributes, "left", 0, anchors.left);
    readEdge(attributes, "right", 1, anchors.right);
    readEdge(attributes, "bottom", 0, anchors.bottom);
    readEdge(attributes, "top", 1, anchors.top);
    anchors.point = readPoint(attributes, "anchor");
    return anchors;
}

// Position and size are set in any case, to 0 where nothing is given. The other properties are
// touched only when their attribute is present, or fall back to the node's value, as the pivot
// does.
void configureNode(Attributes& attributes, Node& node) {
    if (std::string id; attributes.read("id", id)) {
        node.setName(id);
    }

    glm::vec2 position{0, 0};
    attributes.read("x", position.x);
    attributes.read("y", position.y);
    node.setPosition(position);
    if (glm::vec2 scale; attributes.read("scale", scale)) {
        node.setScale(scale);
    }
    if (float rotation = 0; attributes.read("rotation", rotation)) {
        node.setRotation(rotation);
    }

    glm::vec2 size{0, 0};
    // `size` is read first so that `width` and `height` can replace one axis of it: size="100"
    // with width="40" gives 40 by 100.
    attributes.read("size", size);
    attributes.read("width", size.x);
    attributes.read("height", size.y);
    node.setSize(size);
    node.setPivot(readPoint(attributes, "pivot").value_or(node.pivot()));
    node.setAnchors(readAnchors(attributes));

    if (Color tint; attributes.read("tint", tint)) {
        node.setTint(tint);
    }
    if (float alpha = 1; attributes.read("alpha", alpha)) {
        node.setAlpha(alpha);
    }
    if (int depth = 0; attributes.read("depth", depth)) {
        node.setDepth(depth);
    }
    if (bool active = true; attributes.read("active", active)) {
        node.setActive(active);
    }
}

} // namespace

void TemplateBuilder::build(const TemplateElement& element, Node& node) const {
    // An id carries a scope of its own, which may differ from its element's, so the node keeps
    // both.
    const TemplateAttribute* id = element.find("id");
    node.source_ = element.where.toString();
    node.scope_ = id ? id->scope : element.scope;
    node.innerScope_ = element.scope;

    Attributes attributes(element);
    configureNode(attributes, node);
    addComponents(element, node);
    for (const TemplateElement& child : element.children) {
        // Data children make no node; components get at them through Attributes::readData.
        if (!child.isData()) {
            build(child, node.addChild());
        }
    }

    // Components that these add while configuring are none of the template's business.
    const std::size_t count = node.components_.size();
    // Goes by index, because configure() may add components, and a growing list would invalidate
    // iterators.
    for (std::size_t i = 0; i < count; ++i) {
        Component& component = *node.components_[i];
        checkBindings(component, element.where);
        component.configure(attributes);
    }
    // These attributes have done their work by adding a class, so they count as read even if no
    // component asks for them.
    for (const auto& [attribute, className] : templates_.attributeClasses_) {
        attributes.take(attribute);
    }
    attributes.requireAllRead();
}

// Runs before the component's configure(). An id used twice is refused even for an optional
// binding, since it would be unclear which node is meant.
void TemplateBuilder::checkBindings(const Component& component, const SourceLine& where) {
    for (const Binding* binding = component.bindings_; binding; binding = binding->next_) {
        const int count = countOwnIds(component, component.node(), binding->id_);
        if (count > 1) {
            throw TemplateError(where, fmt::format("{} binds the id \"{}\", which is used twice",
                                                   typeName(typeid(component)), binding->id_));
        }
        // An optional id may be absent, but one of the wrong class is a mistake.
        if (binding->required_ || count == 1) {
            binding->require();
        }
    }
}

// Looks only below `node`, so the component's own node is not counted. A child that has the id
// counts even if it carries the same class; just its descendants are left out. The exact class
// decides, so a derived class does not stop the search.
int TemplateBuilder::countOwnIds(const Component& component, const Node& node, std::string_view id) {
    const auto isSameClass = [&component](const auto& other) {
        const Component& candidate = *other;
        return typeid(candidate) == typeid(component);
    };
    int count = 0;
    for (const auto& child : node.children_) {
        count += child->name_ == id && child->scope_ == component.scope_ ? 1 : 0;
        // The ids inside another of its class are that one's.
        if (std::ranges::none_of(child->components_, isSameClass)) {
            count += countOwnIds(component, *child, id);
        }
    }
    return count;
}

// Collects classes from the tag, then from `class`, then from attributes that imply one. A class
// named more than once is made once, with the place and scope of its first mention. Nothing is
// added to the node until the list is complete, because the sprite check needs all of it.
void TemplateBuilder::addComponents(const TemplateElement& element, Node& node) const {
    std::vector<std::pair<std::unique_ptr<Component>, int>> components;
    std::vector<std::string> names;
    const auto add = [&](const std::string& className, const SourceLine& where, int scope) {
        if (std::ranges::find(names, className) == names.end()) {
            names.push_back(className);
            components.emplace_back(make(className, where), scope);
        }
    };

    // The tag "node" stands for a plain node and names no class.
    if (element.tag != "node") {
        add(element.tag, element.where, element.tagScope);
    }
    for (const TemplateAttribute& attribute : element.attributes) {
        if (attribute.name == "class") {
            for (const std::string& className : splitWords(attribute.value)) {
                add(className, attribute.where, attribute.scope);
            }
        }
    }
    for (const TemplateAttribute& attribute : element.attributes) {
        const auto implied = templates_.attributeClasses_.find(attribute.name);
        // An empty value or "false" switches the implied class off.
        if (implied != templates_.attributeClasses_.end() && !attribute.value.empty() && attribute.value != "false") {
            add(implied->second, attribute.where, attribute.scope);
        }
    }

    const auto isSprite = [](const auto& entry) { return dynamic_cast<SpriteWidget*>(entry.first.get()) != nullptr; };
    // A class derived from SpriteWidget already serves as the sprite, so a plain one is added only
    // without it, ahead of the collected components.
    if (element.find("sprite") && std::ranges::none_of(components, isSprite)) {
        node.add<SpriteWidget>();
    }
    for (auto& [component, scope] : components) {
        node.addComponent(std::move(component)).scope_ = scope;
    }
}

// The registry maps names to factories, so each call gives a new component. An unknown name is
// reported at `where`, the place that names the class.
std::unique_ptr<Component> TemplateBuilder::make(std::string_view className, const SourceLine& where) const {
    const auto found = templates_.classes_.find(className);
    if (found == templates_.classes_.end()) {
        throw TemplateError(where, fmt::format("no class or template \"{}\" is registered", className));
    }
    return found->second();
}

} // namespace zovav
