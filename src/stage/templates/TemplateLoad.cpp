/*
 * Carries a template from its name to a child of the root, in steps that the stage drives. The
 * first advance builds the nodes off the stage, and that call or a later one attaches them once
 * activation is allowed. A failed build ends the load at once, even while activation is held back.
 */
#include "stage/templates/TemplateLoad.h"

#include <algorithm>

#include "stage/Stage.h"
#include "stage/templates/Templates.h"
#include "stage/widgets/SpriteWidget.h"

namespace zovav {

namespace {

constexpr float kReadyToActivate = 0.9f;

bool waitsToBeShown(const Node& node) {
    // Starts at the node itself, so a component beside the widget counts as well as one above it.
    for (const Node* above = &node; above != nullptr; above = above->parent()) {
        if (std::ranges::any_of(above->components(), &Component::readsPicturesWhenShown)) {
            return true;
        }
    }
    return false;
}

} // namespace

std::shared_ptr<TemplateLoad> TemplateLoad::start(std::string name, Activation activation) {
    return Stage::Instance().loads_.emplace_back(std::make_shared<TemplateLoad>(std::move(name), activation));
}

void TemplateLoad::advance(Node& root) {
    if (!built_) {
        built_ = Templates::Instance().build(name_);
        if (!built_) {
            done_ = true;
            failed_ = true;
            signalOnDone.raise(nullptr);
            return;
        }
        preloadSprites(*built_, [](const SpriteWidget& widget) { return waitsToBeShown(widget.node()); });
        progress_ = kReadyToActivate;
    }
    if (activation_ == Activation::Allowed) {
        // This empties built_, so a finished load must not be advanced again: it would build and
        // add a second copy.
        Node& arrived = root.addChild(std::move(built_));
        progress_ = 1;
        done_ = true;
        signalOnDone.raise(&arrived);
    }
}

} // namespace zovav
