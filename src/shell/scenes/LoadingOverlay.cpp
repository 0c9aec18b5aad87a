/*
 * Counts nested requests for one spinner and animates it only when the count leaves zero or
 * returns to it. Two `show` calls therefore need two `hide` calls before `disappear` runs.
 */
#include "shell/scenes/LoadingOverlay.h"

#include "shell/scenes/GameScene.h"
#include "shell/tween/UTweenManager.h"
#include "stage/widgets/Panel.h"

namespace zovav {

using Tween = UTweenAction;

void LoadingOverlay::show() {
    if (shown_++ == 0) {
        appear();
    }
}

void LoadingOverlay::hide() {
    // A `hide` without a matching `show` is ignored, so the count cannot go below zero.
    if (shown_ > 0 && --shown_ == 0) {
        disappear();
    }
}

CallbackVoid LoadingOverlay::showUntilCalled() {
    show();
    return owned(this, [this] { hide(); });
}

void LoadingOverlay::appear() {
    setVisible(true);
    // The depth is taken anew at each appearance, because layers opened since the last one have
    // raised it.
    node().ensure<Panel>().setDepth(GameScene::TopMostDepth());
    restartTween(*loadingInner_, Tween::RepeatForever(Tween::Ease(Easing::EaseInOut, Tween::RotateBy(2, 810))));
    restartTween(*loadingOuter_, Tween::Ease(Easing::EaseOutBack, Tween::ScaleTo(0.8f, 1)));
    overlay_->show();
}

void LoadingOverlay::disappear() {
    overlay_->hide();
    // Showing it again stops this chain, and with it the deactivation.
    restartTween(*loadingOuter_, Tween::Ease(Easing::EaseOutBack, Tween::ScaleTo(0.3f, 0)).then(Tween::CallFunc([this] {
        stopTweens(*loadingInner_);
        setVisible(false);
    })));
}

} // namespace zovav
