/*
 * Turns the disc to the sector in `category`, and flicks the pointer as the pegs go by. Button
 * clicks and fast releases both go through startWheelAnimation, which skipClick can hold back and
 * which turns the wheel only once. Whether a finger or the tween moves the disc, onUpdate derives
 * speed and direction from its rotation; these drive the pointer, tell onRelease whether it was a
 * flick and choose the way the spin goes.
 */
#include "economy/wallet/daily/Wheel.h"

#include "framework/core/EachSecond.h"
#include "framework/util/Random.h"
#include "shell/resources/SoundManager.h"
#include "shell/tween/UTweenManager.h"
#include "stage/audio/Audio.h"
#include "stage/templates/Attributes.h"

#include <cmath>
#include <numbers>

namespace zovav {
namespace {

using Tween = UTweenAction;

constexpr float kTurn = 360;
constexpr float kSectorAngle = kTurn / Wheel::WHEEL_SECTIONS;
// A sector is 45 degrees wide, 22.5 to each side of its middle, so an offset of up to 14 stays at
// least 8.5 degrees from an edge.
constexpr float kLandingSpread = 14;
constexpr float kFullTurns = 5;
constexpr float kAverageSpeed = 240;
constexpr float kMaxSpeed = 500;
constexpr float kFlickSpeed = 200;

/// From 0 up to a full turn.
float normalised(float angle) {
    // fmod keeps the sign: -90 stays -90 and becomes 270 below.
    const float rest = std::fmod(angle, kTurn);
    return rest < 0 ? rest + kTurn : rest;
}

/// The counter-clockwise angle from `a` to `b`, as seen from the origin.
float getFortuneAngle(glm::vec2 a, glm::vec2 b) {
    // Cross and dot product give a signed angle whatever the lengths, so the finger may move
    // nearer to the centre. From (1, 0) to (0, 1) it is 90.
    return std::atan2(a.x * b.y - a.y * b.x, a.x * b.x + a.y * b.y) * 180 / std::numbers::pi_v<float>;
}

} // namespace

int Wheel::getSector(float angle) {
    // An angle of 100 gives sector 2. The remainder catches a tiny negative angle that rounds up
    // to 360 and would give 8.
    return static_cast<int>(normalised(angle) / kSectorAngle) % WHEEL_SECTIONS;
}

void Wheel::configure(Attributes& attributes) {
    attributes.read("spinnerSound", spinnerSound_);
    attributes.read("categorySelectSound", categorySelectSound_);
}

void Wheel::onStart() {
    spinnerButton_->signalOnClick.add(this, [this] {
        if (isClickable_) {
            startWheelAnimation();
        }
    });
    rim_->signalOnPress.add(this, &Wheel::onPress);
    rim_->signalOnDrag.add(this, &Wheel::onDrag);
    rim_->signalOnRelease.add(this, [this] { onRelease(); });
}

void Wheel::setClickable(bool clickable) {
    isClickable_ = clickable;
    spinnerButton_->setEnabled(clickable);
}

void Wheel::startWheelAnimation() {
    // Tested before wheelStarted_, so a start that is held back does not use up the one spin.
    if (skipClick) {
        if (!std::exchange(skipSignalRaised_, true)) {
            signalOnSkipFirstClick.raise();
        }
        return;
    }
    if (std::exchange(wheelStarted_, true)) {
        return;
    }
    isClickable_ = false;
    // Ends a drag in progress; otherwise it would go on turning the disc against the tween, and
    // its release would clear animationRunning_.
    touchPosition_.reset();
    signalOnAnimationStarted.raise();

    const float landing = (static_cast<float>(category) + 0.5f) * kSectorAngle +
                          URandom::generator().range(-kLandingSpread, kLandingSpread);
    const float start = normalised(wheelBackground_->rotation());
    const float ahead = normalised(landing - start);
    // Both ways end at the same angle after at least five turns. From 30 to 112.5 (the middle of
    // sector 2) `ahead` is 82.5, so the travel is 1882.5 forwards or -2077.5 backwards. At the
    // average speed the first takes about 7.8 s.
    const float travel = wheelDirection_ >= 0 ? ahead + kFullTurns * kTurn : ahead - (kFullTurns + 1) * kTurn;

    wheelBackground_->setRotation(start);
    animationRunning_ = true;
    const AnimationCurve slowingDown = Easing::createSimpleCurve(2.971129f, 0);
    runTween(*wheelBackground_,
             Tween::Ease(slowingDown, Tween::RotateTo(std::abs(travel) / kAverageSpeed, start + travel))
                 .then(Tween::CallFunc(owned(this, [this] { onStopped(); }))));
}

void Wheel::onStopped() {
    animationRunning_ = false;
    SoundManager::playEffect(categorySelectSound_);
    // Leaves time for the icon's pulse below, which lasts 0.5 s.
    EachSecond::waitSecondsInObject(this, 0.8f, [this] { signalOnWheelEnd.raise(); });
    if (Node* icon = find(fmt::format("category{}", category))) {
        runTween(*icon, Tween::Ease(Easing::EaseInBack, Tween::ScaleTo(0.25f, 1.5f))
                            .then(Tween::Ease(Easing::EaseOutBack, Tween::ScaleTo(0.25f, 1))));
    }
}

void Wheel::hideWheel() {
    runTween(node(), Tween::FadeToWidget(0.5f, 0).then(Tween::CallFunc(owned(this, [this] { setVisible(false); }))));
}

void Wheel::onUpdate(float seconds) {
    if (!animationRunning_ || seconds <= 0) {
        return;
    }
    const float angle = wheelBackground_->rotation();
    // Takes the shorter way round: from 359 to 1 is +2, not -358.
    const float change = std::remainder(angle - std::exchange(previousAngle_, angle), kTurn);
    if (change != 0) {
        wheelDirection_ = change > 0 ? 1 : -1;
    }
    wheelSpeed_ = std::min(std::abs(change) / seconds, kMaxSpeed);

    // The pointer's own swing moves it between sectors too; only a peg that comes from behind pushes it.
    const int sector = getSector(angle - spinner_->rotation());
    // Wraps round, so going from sector 7 to 0 is a step forwards. Anything but the next sector
    // counts as backwards.
    const int step = sector == (oldSector_ + 1) % WHEEL_SECTIONS ? 1 : -1;
    if (sector != oldSector_ && step == wheelDirection_) {
        oldSector_ = sector;
        flickPointer();
    }
}

void Wheel::flickPointer() {
    constexpr float kPushTime = 0.05f;
    constexpr float kWidestSwing = 50;
    const float push = wheelSpeed_ * static_cast<float>(wheelDirection_) * kPushTime;
    // The further out it is, the less it gives.
    const float strain = (spinner_->rotation() + push) / kWidestSwing;
    // At 400 degrees a second the push is 20. From rest the strain is 0.4 and the pointer goes to
    // 16.8; from 30 the strain is 1, the cap leaves 5% of the push, and it goes to 31.
    const float swing = spinner_->rotation() + push * (1 - std::min(strain * strain, 0.95f));
    restartTween(*spinner_,
                 Tween::Ease(Easing::EaseOut, Tween::RotateTo(kPushTime, swing)).then(Tween::RotateTo(0.3f, 0)));
    if (SoundManager::isSoundOn()) {
        // Full volume from 250 degrees a second upwards, quieter in proportion below.
        Audio::Instance().playEffect(spinnerSound_, std::min(2 * wheelSpeed_ / kMaxSpeed, 1.0f));
    }
}

void Wheel::onPress(const Touch& touch) {
    if (isClickable_ && !touchPosition_) {
        touchPosition_ = node().toLocal(touch.position);
        // No tween runs during a drag, but onUpdate must measure the speed for onRelease.
        animationRunning_ = true;
        wheelDirection_ = 1;
        wheelSpeed_ = 0;
    }
}

void Wheel::onDrag(const Touch& touch) {
    if (touchPosition_) {
        const glm::vec2 point = node().toLocal(touch.position);
        wheelBackground_->setRotation(wheelBackground_->rotation() + getFortuneAngle(*touchPosition_, point));
        touchPosition_ = point;
    }
}

void Wheel::onRelease() {
    // Without a tracked press, as after a spin has begun, animationRunning_ must be left alone.
    if (!std::exchange(touchPosition_, std::nullopt)) {
        return;
    }
    animationRunning_ = false;
    // After a slower release the disc stays where it was dragged and can still be started.
    if (wheelSpeed_ > kFlickSpeed) {
        startWheelAnimation();
    }
}

} // namespace zovav
