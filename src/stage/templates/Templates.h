#pragma once

#include "framework/core/Singleton.h"
#include "stage/Component.h"

#include <map>

namespace zovav {

class TemplateLibrary;

/// Makes nodes from the templates of `content/screens/`, which docs/screens.md describes.
class Templates : public Singleton<Templates> {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;

    Templates();
    ~Templates();

    /// Lets templates use a component as `class="Name"` or `<Name/>`.
    template <class T>
    void registerClass(std::string name) {
        registerClass(std::move(name), &make<T>);
    }
    void registerClass(std::string name, Factory factory);
    /// Adds a registered class to every element that has this attribute, so that `pulse="true"` can stand alone.
    void registerAttribute(std::string attribute, std::string className);

    /// Builds a template under `parent`. A missing or wrong template is logged and gives null.
    Node* instantiate(std::string_view name, Node& parent);

    /// Builds a template under `parent` and returns its root's `T`. If the root has none, that is logged too.
    template <class T>
    T* create(std::string_view name, Node& parent) {
        std::unique_ptr<Node> root = build(name);
        T* component = root ? root->component<T>() : nullptr;
        if (component) {
            parent.addChild(std::move(root));
        } else if (root) {
            reportMissingClass(*root, typeid(T));
        }
        return component;
    }

    /// Builds a template off the stage: no `onCreate` runs until it is added to a node.
    std::unique_ptr<Node> build(std::string_view name);

    bool exists(std::string_view name);
    std::vector<std::string> names();
    /// Adds a template or a style sheet from text, in place of any of that name.
    void define(const std::string& name, std::string_view xml);

private:
    friend class TemplateBuilder;

    // One function type for all classes: a lambda for each would cost a second of compile time apiece.
    template <class T>
    static std::unique_ptr<Component> make() {
        return std::unique_ptr<Component>(static_cast<Component*>(new T));
    }

    TemplateLibrary& library();
    static void reportMissingClass(const Node& root, const std::type_info& type);

    std::unique_ptr<TemplateLibrary> library_;
    std::map<std::string, Factory, std::less<>> classes_;
    std::map<std::string, std::string, std::less<>> attributeClasses_;
};

} // namespace zovav
