/*
 * Flattens a tree into one list of widgets or colliders, sorted back to front. `collect` walks
 * down with the transform, tint, clip and sort key that each node inherits, and stores an item and
 * a key for each match; `sorted` orders the keys and turns them into pointers. The lists are
 * members that each call refills.
 */
#include "stage/DrawOrder.h"

#include "platform/Log.h"
#include "stage/draw/DrawList.h"
#include "stage/widgets/Panel.h"
#include "stage/widgets/Widget.h"

#include <algorithm>

namespace zovav {

void DrawOrder::draw(const Node& root, DrawList& list, const Node* part) {
    const Rect screen = root.rect();
    for (const Item* item : sorted(root, Component::Role::Widget)) {
        if (part && !item->component->node().isDescendantOf(*part)) {
            continue;
        }
        const bool masked = item->clip != screen;
        if (masked) {
            list.pushClip(item->clip);
        }
        guarded([&] { static_cast<Widget*>(item->component)->draw(list, item->toWorld, item->tint); });
        if (masked) {
            list.popClip();
        }
    }
}

const std::vector<const DrawOrder::Item*>& DrawOrder::colliders(const Node& root) {
    return sorted(root, Component::Role::Collider);
}

const std::vector<const DrawOrder::Item*>& DrawOrder::sorted(const Node& root, Component::Role role) {
    role_ = role;
    panelCount_ = 0;
    items_.clear();
    keys_.clear();
    collect(root, {Affine{}, Color{}, root.rect(), Key{}});

    std::sort(keys_.begin(), keys_.end());
    sorted_.clear();
    for (const Key& key : keys_) {
        // Pointers are taken only now, since `items_` may move while it grows. `index` keeps
        // equals in tree order.
        sorted_.push_back(&items_[static_cast<std::size_t>(key.index)]);
    }
    return sorted_;
}

void DrawOrder::collect(const Node& node, const Inherited& parent) {
    if (!node.active_ || node.destroyed_ || node.tint_.a <= 0) {
        return;
    }
    Affine local = node.localTransform();
    // Squashing changes what is drawn, here and below, but not where taps land.
    if (role_ == Component::Role::Widget) {
        local.xAxis *= node.squash_.x;
        local.yAxis *= node.squash_.y;
    }
    Inherited own{parent.toWorld * local, parent.tint * node.tint_, parent.clip, parent.key};
    own.key.depth += node.depth_;

    // Panels and masks come first, so that they also apply to widgets on their own node, whatever
    // the order of components.
    for (const auto& component : node.components_) {
        if (!component->enabled_) {
            continue;
        }
        if (component->role_ == Component::Role::Panel) {
            const auto& panel = static_cast<const Panel&>(*component);
            // A panel restarts `depth` at 0, and depths are compared only within one panel. With
            // `above_` 10 inside a panel of depth 5 it gets 15; among equals, the later one is on
            // top.
            own.key = {panel.depth_.value_or(parent.key.panelDepth + panel.above_), ++panelCount_};
        } else if (component->role_ == Component::Role::Mask) {
            own.clip = own.clip.intersected(own.toWorld.bounds(node.rect()));
        }
    }
    for (const auto& component : node.components_) {
        if (component->role_ == role_ && component->enabled_) {
            own.key.index = static_cast<int>(items_.size());
            keys_.push_back(own.key);
            items_.push_back({component.get(), own.toWorld, own.tint, own.clip});
        }
    }
    for (const auto& child : node.children_) {
        collect(*child, own);
    }
}

} // namespace zovav
