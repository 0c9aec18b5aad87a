/*
 * Fades a cover over the scene and takes it away again. Each show method activates its sprites
 * first and then hands one fade to `fadeTo`; hiding works the other way round, fading first and
 * switching the sprites off in the fade's callback.
 */
#include "world/tasks/SomeTimeLaterViewer.h"

namespace zovav {

using Tween = UTweenAction;

void SomeTimeLaterViewer::onCreate() {
    background_->setAlpha(0);
    blackSprite_->setActive(false);
    blueSprite_->setActive(false);
    text_->setActive(false);
    setVisible(false);
}

void SomeTimeLaterViewer::show(CallbackVoid callback) {
    setVisible(true);
    blackSprite_->setActive(true);
    text_->setActive(true);
    fadeTo(1, 0.4f, 0.5f, std::move(callback));
}

void SomeTimeLaterViewer::showNightMode(CallbackVoid callback) {
    setVisible(true);
    blueSprite_->setActive(true);
    fadeTo(NIGHT_ALPHA, 0.4f, 0.5f, std::move(callback));
}

void SomeTimeLaterViewer::hide(CallbackVoid callback) {
    // Cleanup waits for the end of the fade, or the cover would vanish at once. `callback` comes
    // last, so it finds the cover already inactive.
    fadeTo(0, 0.3f, 0.1f, owned(this, [this, callback = std::move(callback)] {
               blackSprite_->setActive(false);
               text_->setActive(false);
               blueSprite_->setActive(false);
               setVisible(false);
               callIfSet(callback);
           }));
}

bool SomeTimeLaterViewer::hidesMap() const {
    return node().isActiveInTree() && blackSprite_->isActive();
}

void SomeTimeLaterViewer::fadeTo(float alpha, float duration, float pause, CallbackVoid done) {
    // `done` waits for both parts: showing calls back after 0.4 + 0.5 = 0.9 seconds, hiding after
    // 0.3 + 0.1 = 0.4.
    restartTween(
        *background_,
        Tween::FadeToWidget(duration, alpha).then(Tween::DelayTime(pause)).then(Tween::CallFunc(std::move(done))));
}

} // namespace zovav
