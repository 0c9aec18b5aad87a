/*
 * Runs two endless idle motions, a pulse and a spin, as repeating tweens on the component's own
 * node.
 */
#include "shell/tween/IdleMotions.h"

#include "shell/tween/UTweenManager.h"

namespace zovav {

using Tween = UTweenAction;

void AnimationPulseBigSmall::onStart() {
    if (!isStopped_) {
        startAnimation();
    }
}

void AnimationPulseBigSmall::startAnimation() {
    isStopped_ = false;
    // Clears earlier scaling first, or two tweens would set the scale at once.
    stopScaling();
    runTween(node(), Tween::RepeatForever(Tween::ScaleTo(0.9f, 1.05f).then(Tween::ScaleTo(0.9f, 1))));
}

void AnimationPulseBigSmall::stopAnimation() {
    isStopped_ = true;
    // Stopped before the reset, so no tween overwrites the 1.
    stopScaling();
    node().setScale(1);
}

void AnimationPulseBigSmall::stopScaling() {
    if (UTweenManager* manager = node().ensure<UTweenable>().manager()) {
        manager->stopAllActionsByField(node(), Tween::Field::Scale);
    }
}

void RotateForever::onStart() {
    runTween(node(), Tween::RepeatForever(Tween::RotateBy(4, 360)));
}

} // namespace zovav
