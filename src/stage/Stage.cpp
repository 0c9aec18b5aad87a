/*
 * Runs the frame: loads advance, new components start, running ones update, and then starts,
 * removals and layouts are worked off until none are left or the pass limit is reached. Work waits
 * in queues of handles, which turn null when their object is gone. The queues for starting,
 * removing and layout are swapped out before they are worked off, so callbacks can add to them
 * without disturbing the loop.
 */
#include "stage/Stage.h"

#include "platform/Log.h"
#include "stage/DrawOrder.h"
#include "stage/Overlay.h"
#include "stage/input/Input.h"
#include "stage/templates/TemplateLoad.h"

#include <utility>

namespace zovav {

namespace {

/// Callbacks may make more work for the same frame; one that does so without end must not hang the game.
constexpr int kMaxPasses = 32;

} // namespace

Stage::Stage()
    : root_(std::make_unique<Node>()), input_(std::make_unique<Input>(*this)),
      drawOrder_(std::make_unique<DrawOrder>()) {
    root_->setSize(viewport_.size());
    root_->attachTo(this);
    root_->refreshActivity();
}

// No `onDestroy` runs here: the singletons that components would tell may be gone already.
Stage::~Stage() {
    // Members are destroyed in reverse order, so without this the nodes would outlive `input_` and
    // the queues.
    loads_.clear();
    root_->children_.clear();
}

void Stage::setViewport(const Viewport& viewport) {
    viewport_ = viewport;
    if (root_->size() == viewport.size()) {
        return;
    }
    root_->setSize(viewport.size());
    // Nodes anchored to the screen may sit under parents whose size did not change, where the
    // root's own refit does not reach.
    root_->visit([](Node& node) { node.applyAnchors(); });
    signalOnResize.raise();
}

void Stage::step(float seconds) {
    ++frame_;
    advanceLoads();
    startPending();
    std::erase_if(toUpdate_, [](const Handle<Component>& component) { return !component; });
    // The count is fixed first: a component started during an update, as when one calls
    // `finishFrame`, gets its first `onUpdate` in the next step.
    for (std::size_t i = 0, count = toUpdate_.size(); i < count; ++i) {
        if (Component* component = toUpdate_[i].get(); component && component->running_) {
            guarded([&] { component->onUpdate(seconds); });
        }
    }
    finishFrame();
}

void Stage::finishFrame() {
    for (int pass = 0; pass < kMaxPasses; ++pass) {
        if (toStart_.empty() && toDestroy_.empty() && toLayOut_.empty()) {
            return;
        }
        startPending();
        removeDestroyed();
        layOut();
    }
}

void Stage::advanceLoads() {
    for (const std::shared_ptr<TemplateLoad>& load : std::exchange(loads_, {})) {
        guarded([&] { load->advance(*root_); });
        if (!load->isDone()) {
            loads_.push_back(load);
        }
    }
}

void Stage::startPending() {
    for (const Handle<Component>& component : std::exchange(toStart_, {})) {
        if (component && component->running_ && !component->started_ && !component->node().isDestroyed()) {
            // Set before the call, so that a nested pass cannot start it twice.
            component->started_ = true;
            toUpdate_.push_back(component);
            guarded([&] { component->onStart(); });
        }
    }
}

void Stage::removeDestroyed() {
    for (const Handle<Node>& node : std::exchange(toDestroy_, {})) {
        // Null if an ancestor dismantled earlier in this list took it along.
        if (node) {
            dismantle(*node);
        }
    }
}

void Stage::dismantle(Node& node) {
    node.active_ = false;
    node.refreshActivity();

    std::vector<Handle<Component>> components;
    node.collectComponents(components);
    for (const Handle<Component>& component : components) {
        if (component && component->created_) {
            guarded([&] { component->onDestroy(); });
        }
    }
    // The unused result owns the node, so the whole subtree is freed here, after the last
    // `onDestroy`.
    node.detach();
}

void Stage::layOut() {
    for (const Handle<Component>& component : std::exchange(toLayOut_, {})) {
        if (component && component->running_ && component->layoutRequested_) {
            component->node().updateLayout();
        }
    }
}

void Stage::draw(DrawList& list) {
    // Routines and replies may have changed the tree since the step.
    finishFrame();
    drawOrder_->draw(*root_, list);
    if (Overlay* over = overlay()) {
        over->drawOver(list);
    }
}

void Stage::setOverlay(Component* owner, Overlay* overlay) {
    overlayOwner_ = overlay ? owner : nullptr;
    overlay_ = overlay;
}

} // namespace zovav
