#pragma once

#include "stage/Component.h"

#include <compare>

namespace zovav {

class DrawList;

/// The visible widgets or colliders of a tree, back to front. Drawing and hit-testing share it, so that what looks
/// topmost is what gets the tap.
class DrawOrder {
public:
    struct Item {
        Component* component;
        Affine toWorld;
        Color tint;
        /// What the masks above leave of the screen.
        Rect clip;
    };

    /// Draws the widgets of the tree, or only those below `part`.
    void draw(const Node& root, DrawList& list, const Node* part = nullptr);
    /// The result is valid until the next call or change of the tree.
    const std::vector<const Item*>& colliders(const Node& root);

private:
    struct Key {
        int panelDepth = 0;
        int panelIndex = 0;
        int depth = 0;
        int index = 0;

        auto operator<=>(const Key&) const = default;
    };

    struct Inherited {
        Affine toWorld;
        Color tint;
        Rect clip;
        Key key;
    };

    const std::vector<const Item*>& sorted(const Node& root, Component::Role role);
    void collect(const Node& node, const Inherited& parent);

    Component::Role role_ = Component::Role::Widget;
    int panelCount_ = 0;
    std::vector<Item> items_;
    std::vector<Key> keys_;
    std::vector<const Item*> sorted_;
};

} // namespace zovav
