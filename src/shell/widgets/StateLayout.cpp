/*
 * Switches a group of nodes between named variants. While the template is read, a layout claims
 * the nested `when` nodes whose names it declares and collects its `data.change` entries; both
 * lists hold the names under which an entry counts. Later a state change goes through setState to
 * flush, which hides and shows the claimed nodes and then applies the matching changes. Before the
 * start a new state is only stored, and the flush at the start puts it on screen.
 */
#include "shell/widgets/StateLayout.h"

#include "platform/Log.h"
#include "stage/templates/Attributes.h"
#include "stage/widgets/SpriteWidget.h"

#include <algorithm>

namespace zovav {
namespace {

bool contains(const std::vector<std::string>& names, const std::string& name) {
    return std::ranges::find(names, name) != names.end();
}

} // namespace

void StateLayout::configure(Attributes& attributes) {
    if (!attributes.read("variants", variants_)) {
        attributes.fail("variants", "a state layout needs `variants`");
    }
    if (attributes.read("state", activeState_) && !activeState_.empty() && !contains(variants_, activeState_)) {
        attributes.fail("state", "`state` is not one of the variants");
    }
    // Layouts further down have been configured already, and have claimed what is theirs.
    for (StateLayoutNode* member : node().findAll<StateLayoutNode>()) {
        // The layout's own `when` belongs to a layout above it, so its own node is skipped. With
        // variants "Full Empty", a `when` of "Full" is claimed here, while "Full Broken" stays
        // free for an outer layout.
        if (&member->node() != &node() && !member->claimed_ && declares(member->when_)) {
            member->claimed_ = true;
            member->shownAtFirst_ = activeState_.empty() || contains(member->when_, activeState_);
            shown_.push_back({.when = member->when_, .node = &member->node()});
        }
    }
    attributes.readData("change", [this](Attributes& change) { readChange(change); });
}

void StateLayout::readChange(Attributes& attributes) {
    Member change;
    if (!attributes.read("when", change.when) || !declares(change.when)) {
        attributes.fail("when", "`when` must name variants of this layout");
    }
    std::string target;
    attributes.read("target", target);
    change.node = find(target);
    if (!change.node) {
        attributes.fail("target", "`target` must be an id inside this layout");
    }
    attributes.read("position", change.position);
    attributes.read("size", change.size);
    if (attributes.read("sprite", change.sprite) && !change.node->component<SpriteWidget>()) {
        attributes.fail("sprite", "the target has no sprite to change");
    }
    changes_.push_back(std::move(change));
}

bool StateLayout::declares(const std::vector<std::string>& names) const {
    return std::ranges::all_of(names, [this](const std::string& name) { return contains(variants_, name); });
}

void StateLayout::setState(std::string_view newState) {
    if (newState == activeState_) {
        return;
    }
    activeState_ = newState;
    if (hasStarted()) {
        flush();
    }
}

void StateLayout::flush() {
    if (activeState_.empty()) {
        return;
    }
    if (!contains(variants_, activeState_)) {
        Log::error("Missing layout state {}", activeState_);
        return;
    }
    // Hiding comes first, so nodes of the old and the new variant are not active together in
    // between.
    for (const bool show : {false, true}) {
        for (const Member& member : shown_) {
            if (member.node && contains(member.when, activeState_) == show) {
                member.node->setActive(show);
            }
        }
    }
    // Nothing is restored on leaving a variant: a position set for "Empty" stays in "Full" unless
    // "Full" has a change of its own. Where two matching changes set the same property of a
    // target, the later one wins.
    for (const Member& change : changes_) {
        if (change.node && contains(change.when, activeState_)) {
            apply(change);
        }
    }
}

void StateLayout::apply(const Member& change) {
    if (change.position) {
        change.node->setPosition(*change.position);
    }
    if (change.size) {
        change.node->setSize(*change.size);
    }
    if (change.sprite) {
        change.node->component<SpriteWidget>()->setSprite(*change.sprite);
    }
}

void StateLayoutNode::configure(Attributes& attributes) {
    attributes.read("when", when_);
}

void StateLayoutNode::onCreate() {
    if (!claimed_) {
        Log::error("{}: no state layout above has the variants that `when` names", node().source());
    }
}

} // namespace zovav
