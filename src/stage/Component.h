#pragma once

#include "stage/Node.h"

#include <typeinfo>

namespace zovav {

class Attributes;
class Binding;

/// A piece of behaviour or looks on a node. In order: `configure` (from a template only), `onCreate`, `onEnable`,
/// `onStart`, `onUpdate` each frame, `onDisable`, `onDestroy`. An exception from a callback is logged.
class Component : public Object {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    /// Not available in the constructor.
    Node& node() const { return *node_; }

    /// A disabled component is not updated, drawn or hit; its node and the nodes below are unaffected.
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    /// Enabled, on a node that is active in the tree.
    bool isRunning() const { return running_; }
    bool hasStarted() const { return started_; }

    /// Activates or deactivates the whole node.
    void setVisible(bool visible) { node_->setActive(visible); }

    /// Whether a template's read-ahead leaves out the pages of the sprites at and below this node: they may never be
    /// shown, and whoever shows them asks for their pages then.
    virtual bool readsPicturesWhenShown() const { return false; }

    /// The `T` on the node of that id below this component, or null. Prefer a `Bound` member.
    template <class T = Node>
    T* find(std::string_view id) const {
        Node* found = findNode(id);
        return found ? found->component<T>() : nullptr;
    }

    /// Like `find`, but throws an error that names the template's file and line.
    template <class T = Node>
    T& get(std::string_view id) const {
        T* found = find<T>(id);
        if (!found) {
            throwMissing(id, typeid(T));
        }
        return *found;
    }

protected:
    /// Reads the attributes of its template element. The nodes below exist and `Bound` members are usable.
    virtual void configure(Attributes&) {}
    /// Once, when its node first becomes active on the stage; parents before children.
    virtual void onCreate() {}
    /// Each time it starts running.
    virtual void onEnable() {}
    /// Once, before its first frame, so after whoever made it has set it up.
    virtual void onStart() {}
    virtual void onUpdate(float /*seconds*/) {}
    virtual void onDisable() {}
    /// At the end of the frame in which its node was destroyed, if it was ever created.
    virtual void onDestroy() {}

    /// `setEnabled` changed the flag, whether or not the node is active.
    virtual void onEnabledChanged() {}
    /// The node's size or pivot has changed.
    virtual void onResize() {}
    /// A child was added, destroyed, shown, hidden or resized.
    virtual void onChildrenChanged() {}
    /// Asks for one `onLayout` before the next frame is drawn.
    void requestLayout();
    virtual void onLayout() {}

    /// What the drawing and hit-testing pass takes a component for, so that it needs no casts.
    enum class Role : unsigned char { Behaviour, Widget, Collider, Panel, Mask };
    explicit Component(Role role) : role_(role) {}

private:
    friend class Binding;
    friend class DrawOrder;
    friend class Node;
    friend class Stage;
    friend class TemplateBuilder;

    Node* findNode(std::string_view id) const;
    [[noreturn]] void throwMissing(std::string_view id, const std::type_info& type) const;
    void refreshRunning();
    void layOutIfRequested();

    Node* node_ = nullptr;
    Binding* bindings_ = nullptr;
    int scope_ = 0;
    Role role_ = Role::Behaviour;
    bool enabled_ = true;
    bool created_ = false;
    bool running_ = false;
    bool started_ = false;
    bool layoutRequested_ = false;
};

/// The untyped half of `Bound` and `MaybeBound`.
class Binding {
public:
    Binding(const Binding&) = delete;
    Binding& operator=(const Binding&) = delete;

protected:
    using Lookup = Object* (*)(Node&);
    Binding(Component* owner, const char* id, const std::type_info& type, Lookup lookup, bool required);

    Object* resolve() const;
    Object& require() const;

private:
    friend class TemplateBuilder;

    Component& owner_;
    const char* id_;
    const std::type_info& type_;
    Lookup lookup_;
    bool required_;
    Binding* next_;
    mutable Handle<Object> target_;
};

/// A member that points at the `T` (a component class, or `Node`) with an id in the owner's template:
///
///     Bound<Label> message_{this, "message"};
///
/// It works from the moment the template is built, even on a node that was never active. A template that lacks it
/// is refused with its file and line. Using one whose target was destroyed throws.
template <class T>
class Bound : public Binding {
public:
    Bound(Component* owner, const char* id) : Bound(owner, id, true) {}

    /// Null when the target is gone.
    T* get() const { return static_cast<T*>(resolve()); }
    T& operator*() const { return static_cast<T&>(require()); }
    T* operator->() const { return &**this; }
    explicit operator bool() const { return resolve() != nullptr; }

protected:
    Bound(Component* owner, const char* id, bool required)
        : Binding(
              owner, id, typeid(T), [](Node& node) -> Object* { return node.component<T>(); }, required) {}
};

/// A `Bound` that a template may leave out; test it before use.
template <class T>
class MaybeBound : public Bound<T> {
public:
    MaybeBound(Component* owner, const char* id) : Bound<T>(owner, id, false) {}
};

} // namespace zovav
