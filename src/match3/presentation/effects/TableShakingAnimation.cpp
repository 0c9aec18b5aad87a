/*
 * Builds two kinds of shaking out of tweens: random jolts of a whole node that die away, and an
 * even wobble of one sprite. Both first stop what moves the same field, and both work from a fixed
 * rest pose, so an interrupted run leaves no lasting shift.
 */
#include "match3/presentation/effects/TableShakingAnimation.h"

#include "framework/util/Random.h"
#include "match3/presentation/sprites/TableSprite.h"
#include "shell/tween/UTweenManager.h"

namespace zovav {
namespace {

using Tween = UTweenAction;

constexpr float SHAKING_DURATION = 1;
constexpr int SHAKING_TIMES = 12;
constexpr float ONE_SHAKE_TIME = SHAKING_DURATION / SHAKING_TIMES;
constexpr float MAX_SHAKING_DIFFERENCE = 15;
// Counted from the start of a shake. The chain has 14 moves of 1/12 second, about 1.17 in all, so
// it normally ends before the next may begin.
constexpr float kRestTime = 1.5f;
constexpr float kWobbleDegrees = 7;

} // namespace

void TableShakingAnimation::startShaking(UTweenManager& tween) {
    // Sets the flag and tests its old value in one step; the timer at the end clears it.
    if (std::exchange(isShakingActive_, true)) {
        return;
    }
    // Not where it is now: on a slow machine the last shake may still be running.
    const glm::vec2 home{0, 0};
    Tween chain = Tween::MoveTo(ONE_SHAKE_TIME, home);
    for (int step = 0; step < SHAKING_TIMES; ++step) {
        // The jolts shrink evenly: up to 15 units at step 0, 7.5 at step 6 and 1.25 at step 11.
        const float reach = MAX_SHAKING_DIFFERENCE * (1 - static_cast<float>(step) / SHAKING_TIMES);
        Random& random = URandom::generator();
        const glm::vec2 offset{random.range(-reach, reach), random.range(-reach, reach)};
        chain.add(Tween::MoveTo(ONE_SHAKE_TIME, home + offset));
    }
    chain.add(Tween::MoveTo(ONE_SHAKE_TIME, home));
    tween.stopAllActionsByField(*shaken_, Tween::Field::Position);
    tween.runAction(*shaken_, std::move(chain));
    tween.delayTime(kRestTime, owned(this, [this] { isShakingActive_ = false; }));
}

void TableShakingAnimation::showShakingAnimationOfSomeFruits(UTweenManager& tween, TableSprite& sprite,
                                                             float durationSide, float durationOriginal, int times) {
    const auto home = static_cast<float>(sprite.originalRotation());
    // One cycle lasts two sides and one return: 0.08, 0.08 and 0.16 make 0.32 seconds.
    Tween cycle = Tween::RotateTo(durationSide, home - kWobbleDegrees)
                      .then(Tween::RotateTo(durationSide, home + kWobbleDegrees))
                      .then(Tween::RotateTo(durationOriginal, home));
    tween.stopAllActionsByField(sprite.node(), Tween::Field::Rotation);
    tween.runAction(sprite.node(),
                    times < 1 ? Tween::RepeatForever(std::move(cycle)) : Tween::Repeat(std::move(cycle), times));
}

} // namespace zovav
