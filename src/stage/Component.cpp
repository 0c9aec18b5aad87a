/*
 * Runs the lifecycle and layout requests of components and finds the nodes their bindings name.
 * Both `setEnabled` and a change of the node's activity end in `refreshRunning`, which makes only
 * the callbacks that the difference calls for. Starting and layout are not done there: the
 * component is put on the stage's lists.
 */
#include "stage/Component.h"

#include "platform/Log.h"
#include "stage/Stage.h"
#include "stage/TypeName.h"

#include <stdexcept>
#include <utility>

namespace zovav {

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    enabled_ = enabled;
    if (node_) {
        onEnabledChanged();
        refreshRunning();
    }
}

void Component::refreshRunning() {
    if (node_->activeInTree_ && !created_) {
        created_ = true;
        guarded([this] { onCreate(); });
    }
    // Worked out after `onCreate`, which may itself have disabled the component or hidden the
    // node.
    const bool shouldRun = enabled_ && node_->activeInTree_;
    if (shouldRun == running_) {
        return;
    }
    running_ = shouldRun;
    if (!running_) {
        guarded([this] { onDisable(); });
        return;
    }
    if (!started_) {
        node_->stage_->toStart_.emplace_back(this);
    }
    if (layoutRequested_) {
        node_->stage_->toLayOut_.emplace_back(this);
    }
    guarded([this] { onEnable(); });
}

void Component::requestLayout() {
    // A second request before the layout adds nothing; one made while not running waits for
    // `refreshRunning`.
    if (!std::exchange(layoutRequested_, true) && running_) {
        node_->stage_->toLayOut_.emplace_back(this);
    }
}

void Component::layOutIfRequested() {
    // A disabled component keeps its request for later. The flag is cleared before `onLayout`, so
    // that `onLayout` can ask for another.
    if (!enabled_ || !std::exchange(layoutRequested_, false)) {
        return;
    }
    if (node_->stage_) {
        ++node_->stage_->layoutCount_;
    }
    guarded([this] { onLayout(); });
}

Node* Component::findNode(std::string_view id) const {
    return node_->findNode(id, scope_);
}

void Component::throwMissing(std::string_view id, const std::type_info& type) const {
    const std::string place = node_->source_.empty() ? node_->path() : node_->source_;
    throw std::runtime_error(
        fmt::format("{}: {} needs a {} with the id \"{}\"", place, typeName(typeid(*this)), typeName(type), id));
}

Binding::Binding(Component* owner, const char* id, const std::type_info& type, Lookup lookup, bool required)
    : owner_(*owner), id_(id), type_(type), lookup_(lookup), required_(required),
      next_(std::exchange(owner->bindings_, this)) {}

Object* Binding::resolve() const {
    // An empty handle is looked up again on each use, so a failed search is not remembered.
    if (!target_ && owner_.node_) {
        if (Node* node = owner_.findNode(id_)) {
            target_ = lookup_(*node);
        }
    }
    return target_.get();
}

Object& Binding::require() const {
    Object* target = resolve();
    if (!target) {
        owner_.throwMissing(id_, type_);
    }
    return *target;
}

} // namespace zovav
