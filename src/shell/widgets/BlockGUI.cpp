/*
 * Disables colliders and remembers them by handle, to enable the same ones later.
 */
#include "shell/widgets/BlockGUI.h"

namespace zovav {

void BlockGUI::blockLayer(const Node& parent) {
    for (Collider* collider : parent.findAll<Collider>()) {
        // One that is already off is not remembered, so unblocking does not switch it on.
        if (collider->isRunning()) {
            colliders_.emplace_back(collider);
            collider->setEnabled(false);
        }
    }
}

void BlockGUI::ignoreLayer(const Node& layer) const {
    for (Collider* collider : layer.findAll<Collider>()) {
        collider->setEnabled(true);
    }
}

void BlockGUI::unblockGUI() const {
    for (const auto& collider : colliders_) {
        if (collider) {
            collider->setEnabled(true);
        }
    }
}

} // namespace zovav
