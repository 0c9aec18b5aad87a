/*
 * Keeps the tree and tells components when it changes. A parent owns its children, and `addChild`
 * hands them the stage and then settles their activity. `setActive` and `addChild` share
 * `refreshActivity`, which marks the nodes first and then lets each affected component start or
 * stop. `destroy` only marks a node and queues it on the stage; until it is removed, searches and
 * `children` skip it.
 */
#include "stage/Node.h"

#include "stage/Component.h"
#include "stage/Stage.h"

#include <algorithm>
#include <stdexcept>

namespace zovav {

Node::Node(std::string name) : name_(std::move(name)) {}

Node::~Node() {
    // Nothing may call back into a half-destroyed node.
    expire();
    for (const auto& component : components_) {
        component->expire();
    }
    children_.clear();
}

std::string Node::path() const {
    const std::string above = parent_ ? parent_->path() : std::string();
    if (above.empty() || name_.empty()) {
        return above + name_;
    }
    return above + "/" + name_;
}

std::vector<Node*> Node::children() const {
    std::vector<Node*> living;
    living.reserve(children_.size());
    for (const auto& child : children_) {
        if (!child->destroyed_) {
            living.push_back(child.get());
        }
    }
    return living;
}

Node& Node::addChild(std::string name) {
    return addChild(std::make_unique<Node>(std::move(name)));
}

Node& Node::addChild(std::unique_ptr<Node> child) {
    Node& added = *children_.emplace_back(std::move(child));
    added.parent_ = this;
    // The stage comes first, as activity depends on it, and the parent's components hear of the
    // child before its activity callbacks run.
    added.attachTo(stage_);
    added.notifyParent();
    added.refreshActivity();
    return added;
}

void Node::setParent(Node& parent) {
    // The root has no parent to leave, and a node moved below itself would own itself.
    if (!parent_ || &parent == this || parent.isDescendantOf(*this)) {
        throw std::logic_error("Can't move " + path() + " under " + parent.path());
    }
    // `detach` leaves the stage and activity alone, so a move between two active parents stops and
    // starts nothing.
    parent.addChild(detach());
}

std::unique_ptr<Node> Node::detach() {
    auto& siblings = parent_->children_;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
    std::unique_ptr<Node> self = std::move(*place);
    siblings.erase(place);
    // `destroy` has already told the parent. Otherwise it is told while `parent_` is still set, as
    // `notifyParent` needs it.
    if (!destroyed_) {
        notifyParent();
    }
    parent_ = nullptr;
    return self;
}

void Node::attachTo(Stage* stage) {
    // A node destroyed off stage was queued nowhere, so it is queued on joining one.
    if (destroyed_ && stage && !stage_) {
        stage->toDestroy_.emplace_back(this);
    }
    stage_ = stage;
    applyAnchors();
    for (std::size_t i = 0; i < children_.size(); ++i) {
        children_[i]->attachTo(stage);
    }
}

bool Node::isDescendantOf(const Node& ancestor) const {
    return parent_ && (parent_ == &ancestor || parent_->isDescendantOf(ancestor));
}

void Node::destroy() {
    if (destroyed_ || !parent_) {
        return;
    }
    destroyed_ = true;
    if (stage_) {
        stage_->toDestroy_.emplace_back(this);
    }
    notifyParent();
}

void Node::destroyChildren() {
    for (Node* child : children()) {
        child->destroy();
    }
}

bool Node::isDestroyed() const {
    // Only the node that was destroyed carries the flag, so those above are asked too.
    return destroyed_ || (parent_ && parent_->isDestroyed());
}

void Node::setActive(bool active) {
    if (active_ == active) {
        return;
    }
    active_ = active;
    notifyParent();
    refreshActivity();
}

void Node::refreshActivity() {
    // All flags are settled before the first callback, which may change the tree again.
    std::vector<Handle<Component>> affected;
    markActivity(affected);
    for (const Handle<Component>& component : affected) {
        // An earlier callback may have deleted this component; its handle is then empty.
        if (component) {
            component->refreshRunning();
        }
    }
}

void Node::markActivity(std::vector<Handle<Component>>& affected) {
    const bool active = active_ && stage_ && (!parent_ || parent_->activeInTree_);
    // Nothing below can change if this flag does not: hiding the parent of an inactive node leaves
    // that node's subtree alone.
    if (active == activeInTree_) {
        return;
    }
    activeInTree_ = active;
    for (const auto& component : components_) {
        affected.emplace_back(component.get());
    }
    for (const auto& child : children_) {
        child->markActivity(affected);
    }
}

void Node::notifyParent() {
    // A callback may add components or detach this node, so both conditions are tested each round.
    for (std::size_t i = 0; parent_ && i < parent_->components_.size(); ++i) {
        parent_->components_[i]->onChildrenChanged();
    }
}

Component& Node::addComponent(std::unique_ptr<Component> component) {
    Component& added = *components_.emplace_back(std::move(component));
    added.node_ = this;
    added.scope_ = innerScope_;
    // Size and children are reported before `onCreate`, so `onResize` and `onChildrenChanged`
    // can't rely on it.
    added.onResize();
    added.onChildrenChanged();
    added.refreshRunning();
    return added;
}

void Node::collectComponents(std::vector<Handle<Component>>& found) const {
    for (const auto& component : components_) {
        found.emplace_back(component.get());
    }
    for (const auto& child : children_) {
        child->collectComponents(found);
    }
}

Node* Node::findNode(std::string_view id) const {
    return findNode(id, innerScope_);
}

// Goes level by level. A match in the wanted scope wins even over a nearer one from another scope,
// which is only the fallback. In "list/title", `title` is sought in the inner scope of `list`.
Node* Node::findNode(std::string_view id, int scope) const {
    if (const std::size_t slash = id.find('/'); slash != std::string_view::npos) {
        const Node* outer = findNode(id.substr(0, slash), scope);
        return outer ? outer->findNode(id.substr(slash + 1)) : nullptr;
    }
    Node* nearest = nullptr;
    std::vector<const Node*> queue{this};
    for (std::size_t next = 0; next < queue.size(); ++next) {
        for (const auto& child : queue[next]->children_) {
            if (child->destroyed_) {
                continue;
            }
            if (child->name_ == id) {
                if (child->scope_ == scope) {
                    return child.get();
                }
                nearest = nearest ? nearest : child.get();
            }
            queue.push_back(child.get());
        }
    }
    return nearest;
}

void Node::visit(const std::function<void(Node&)>& visitor) const {
    visitor(const_cast<Node&>(*this));
    for (const Node* child : children()) {
        child->visit(visitor);
    }
}

float Node::effectiveAlpha() const {
    // Alphas multiply up to the root: 0.5 below 0.5 gives 0.25.
    return parent_ ? tint_.a * parent_->effectiveAlpha() : tint_.a;
}

} // namespace zovav
