/*
 * Finds nodes of the stage by name or caption, and tells which of them a tap would really reach.
 * Names are resolved step by step from the root, and a hit is then checked by asking the stage's
 * input which collider lies at the node's middle, so a covered node does not count. The same
 * checks feed the text reports of summary and tree. Nothing is cached: each call walks the current
 * tree, and the node pointers it returns hold only as long as the nodes do.
 */
#include "autoplay/Screen.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

#include "shell/scenes/LoadingScene.h"
#include "stage/Stage.h"
#include "stage/input/Input.h"
#include "stage/widgets/Label.h"

namespace zovav::Screen {
namespace {

Node& root() {
    return Stage::Instance().root();
}

/// The visible nodes below `parents` that one step of a name, such as "row" or "row[2]", stands for.
std::vector<Node*> findStep(const std::vector<Node*>& parents, std::string_view step) {
    // Without a bracket the position is npos, and substr then gives the whole step.
    const std::size_t bracket = step.find('[');
    const std::string_view id = step.substr(0, bracket);
    std::vector<Node*> found;
    for (const Node* parent : parents) {
        parent->visit([&](Node& node) {
            // The visit includes the parent itself, which is not below itself. Parents may be
            // nested, so a node can turn up twice, and a duplicate would shift the indices.
            if (&node != parent && node.name() == id && isVisible(node) &&
                std::ranges::find(found, &node) == found.end()) {
                found.push_back(&node);
            }
        });
    }
    if (bracket == std::string_view::npos) {
        return found;
    }
    // Starts out of range, because from_chars leaves it alone when there is no valid number:
    // "row[x]" then finds nothing. Indices count from 0, so with two rows "row[1]" is the second
    // and "row[2]" is none.
    std::size_t index = found.size();
    std::from_chars(step.data() + bracket + 1, step.data() + step.size(), index);
    return index < found.size() ? std::vector{found[index]} : std::vector<Node*>();
}

/// The node that a tap on the middle of `node` would reach, or null.
const Node* receiverAt(const Node& node) {
    const glm::vec2 middle = node.worldRect().center();
    // A middle outside the root's rectangle is off the stage, and has no receiver.
    const Collider* collider = root().rect().contains(middle) ? Stage::Instance().input().colliderAt(middle) : nullptr;
    return collider != nullptr ? &collider->node() : nullptr;
}

bool isWithin(const Node* node, const Node* ancestor) {
    // A node counts as within itself; a null on either side gives false.
    return node != nullptr && ancestor != nullptr && (node == ancestor || node->isDescendantOf(*ancestor));
}

void describe(const Node& node, int indent, std::string& out) {
    const Rect rect = node.worldRect();
    // The empty string padded to the indent's width makes the leading spaces, two for each level.
    // A hidden child is left out with all that lies below it.
    out +=
        fmt::format("{:{}}{} at {:.0f},{:.0f} size {:.0f}x{:.0f}", "", indent, node.name().empty() ? "-" : node.name(),
                    rect.center().x, rect.center().y, rect.width(), rect.height());
    if (const Label* label = node.component<Label>()) {
        out += fmt::format(" \"{}\"", label->plainText());
    }
    out += '\n';
    for (const Node* child : node.children()) {
        if (isVisible(*child)) {
            describe(*child, indent + 2, out);
        }
    }
}

} // namespace

bool isLoaded() {
    return GameScene::activeScene() != nullptr && !LoadingScene::IsInteractiveLoadingActive();
}

bool isVisible(const Node& node) {
    return node.isActiveInTree() && !node.isDestroyed() && node.effectiveAlpha() > 0.0f;
}

// Stricter than tapPoint: the collider that is hit must sit on the node itself, not on a child.
bool isTappable(const Node& node) {
    return isVisible(node) && receiverAt(node) == &node;
}

std::vector<Node*> find(std::string_view name) {
    std::vector<Node*> found{&root()};
    // For "row/icon" the steps are "row" from 0 and "icon" from 4; start then becomes 9, past the
    // size of 8, and the loop ends. Each step searches below all the matches of the one before.
    for (std::size_t start = 0; start <= name.size();) {
        const std::size_t end = std::min(name.find('/', start), name.size());
        found = findStep(found, name.substr(start, end - start));
        start = end + 1;
    }
    return found;
}

std::vector<Label*> labels(const Node& root, std::string_view text) {
    std::vector<Label*> found = root.findAll<Label>();
    std::erase_if(found, [text](const Label* label) {
        // The text may stand anywhere in the label, and is compared with the plain text.
        return !label->isRunning() || !isVisible(label->node()) || label->text().empty() ||
               label->plainText().find(text) == std::string::npos;
    });
    return found;
}

std::optional<glm::vec2> tapPoint(std::string_view name) {
    for (const Node* node : find(name)) {
        // The receiver may be the node or something inside it, such as a collider on a child. The
        // first match that passes is taken, so covered ones of the same name are skipped.
        if (isWithin(receiverAt(*node), node)) {
            return node->worldRect().center();
        }
    }
    return std::nullopt;
}

std::optional<glm::vec2> captionTapPoint(std::string_view caption) {
    for (const Label* label : labels(root(), caption)) {
        // The other way round from tapPoint: the label lies within the receiver, as a caption does
        // in its button. The caption must match in full, though labels also finds parts of a text.
        if (label->plainText() == caption && isWithin(&label->node(), receiverAt(label->node()))) {
            return label->node().worldRect().center();
        }
    }
    return std::nullopt;
}

std::vector<std::string> layers() {
    std::vector<ISceneLayer*> found = root().findAll<ISceneLayer>();
    // Lowest depth first, so the front is the bottom layer, and equal depths keep their order in
    // the tree. A layer that is active but fully transparent is still listed.
    std::ranges::stable_sort(found, {}, &ISceneLayer::myDepth);
    std::vector<std::string> names;
    for (const ISceneLayer* layer : found) {
        if (layer->node().isActiveInTree()) {
            names.push_back(layer->node().name());
        }
    }
    return names;
}

std::string summary() {
    std::vector<std::string> targets;
    for (const Collider* collider : root().findAll<Collider>()) {
        const Node& node = collider->node();
        // Nodes without a name are left out, as a command could not address them usefully.
        if (!node.name().empty() && isTappable(node)) {
            targets.push_back(node.name());
        }
    }
    std::vector<std::string> texts;
    for (const Label* label : labels(root())) {
        texts.push_back('"' + label->plainText() + '"');
    }
    return fmt::format("  screens:  {}\n  tappable: {}\n  texts:    {}", fmt::join(layers(), " < "),
                       fmt::join(targets, " "), fmt::join(texts, " "));
}

std::string tree() {
    std::string out;
    describe(root(), 0, out);
    return out;
}

} // namespace zovav::Screen
