/*
 * Covers the screen with a node whose collider resets a quiet timer at each press, and destroys
 * that node once the window is in and the timer is full.
 */
#include "shell/popups/TapShield.h"

#include "stage/input/Collider.h"
#include "stage/widgets/Panel.h"

namespace zovav {

TapShield& TapShield::raise(Node& parent, int depth) {
    Node& node = parent.addChild();
    node.setName("tapShield");
    node.setAnchors(Anchors::fillScreen());
    node.ensure<Panel>().setDepth(depth);
    auto& shield = node.add<TapShield>();
    node.add<Collider>().signalOnPress.add(&shield, [&shield](const Touch&) { shield.quietSeconds_ = 0; });
    return shield;
}

void TapShield::onUpdate(float seconds) {
    quietSeconds_ += seconds;
    // Quiet time before the window is in counts too.
    if (isIn_ && quietSeconds_ >= kSettleSeconds) {
        node().destroy();
    }
}

} // namespace zovav
