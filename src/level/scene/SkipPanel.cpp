/*
 * Stays hidden until it is shown at a fresh depth, and on a tap raises its signal before hiding
 * again.
 */
#include "level/scene/SkipPanel.h"

#include "shell/scenes/GameScene.h"

namespace zovav {

void SkipPanel::configure(Attributes&) {
    hide();
    tapToSkipButton_->signalOnClick.add(this, [this] {
        signalOnSkipClick.raise();
        hide();
    });
}

void SkipPanel::showSkipPanel() {
    setVisible(true);
    skipPanel_->setDepth(GameScene::NextDepth());
}

} // namespace zovav
