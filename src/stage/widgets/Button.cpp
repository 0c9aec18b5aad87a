/*
 * Gives a collider the feel of a button and, in Toggle, a value to switch. Touch callbacks record
 * whether the button is held, and onUpdate moves a spring toward that goal and applies it as the
 * node's squash. Clicks on a Toggle go through setValue, so they show and signal just as a call
 * from code does.
 */
#include "stage/widgets/Button.h"

#include "stage/templates/Attributes.h"

#include <algorithm>
#include <cmath>

namespace zovav {

namespace {

// A slightly underdamped spring, so that a released button overshoots once.
constexpr float kStiffness = 900;
// Critical damping would be 2 * sqrt(900) = 60, so the damping ratio is 0.4.
constexpr float kDamping = 24;
constexpr float kSpringStep = 1.0f / 120;
constexpr float kLongestFrame = 0.1f;
constexpr float kAtRest = 0.002f;

} // namespace

void Button::configure(Attributes& attributes) {
    Collider::configure(attributes);
    attributes.read("squash", pressedScale_);
    attributes.read("disabledTint", disabledTint_);
    // Read after the tint, which onEnabledChanged multiplies in if this disables the button.
    if (bool enabled = true; attributes.read("enabled", enabled)) {
        setEnabled(enabled);
    }
}

void Button::onEnabledChanged() {
    if (isEnabled()) {
        node().setTint(enabledTint_);
    } else {
        // Enabling puts back the tint of this moment, so one set on the node in between doesn't
        // last.
        enabledTint_ = node().tint();
        node().setTint(enabledTint_ * disabledTint_);
    }
}

void Button::onDisable() {
    pressed_ = false;
    squash_ = 0;
    squashSpeed_ = 0;
    node().setSquash({1, 1});
}

void Button::onUpdate(float seconds) {
    const float goal = pressed_ ? 1 : 0;
    if (squash_ == goal && squashSpeed_ == 0) {
        return;
    }
    for (float left = std::min(seconds, kLongestFrame); left > 0; left -= kSpringStep) {
        const float step = std::min(left, kSpringStep);
        // The speed is updated before the position that uses it, which keeps the spring stable at
        // this step length.
        squashSpeed_ += (kStiffness * (goal - squash_) - kDamping * squashSpeed_) * step;
        squash_ += squashSpeed_ * step;
    }
    // Both must be small: a spring passing its goal at speed is not at rest.
    if (std::abs(goal - squash_) < kAtRest && std::abs(squashSpeed_) < kAtRest * kDamping) {
        squash_ = goal;
        squashSpeed_ = 0;
    }
    const float shrink = (1 - pressedScale_) * squash_;
    // Height gives way twice as much as width: fully pressed at 0.92, the scale is 0.96 by 0.92.
    node().setSquash({1 - shrink / 2, 1 - shrink});
}

void Button::onPress(const Touch&) {
    pressed_ = true;
}

void Button::onDrag(const Touch& touch) {
    // Sliding off lets the button rise, and sliding back presses it again.
    pressed_ = contains(node().toLocal(touch.position));
}

void Button::onRelease(const Touch&) {
    // A tap shorter than a frame still gets its bounce.
    if (pressed_ && isRunning()) {
        squash_ = std::max(squash_, 0.6f);
    }
    pressed_ = false;
}

void Toggle::setValue(bool value) {
    if (value_ == value) {
        return;
    }
    // Stored before the signal, so a listener that sets the same value again returns early instead
    // of looping.
    value_ = value;
    showValue();
    signalOnChange.raise(value);
}

void Toggle::configure(Attributes& attributes) {
    Button::configure(attributes);
    // Written directly, so the starting value raises no signal.
    attributes.read("value", value_);
    showValue();
}

void Toggle::onClick() {
    setValue(!value_);
}

void Toggle::showValue() {
    if (on_) {
        on_->setActive(value_);
    }
    if (off_) {
        off_->setActive(!value_);
    }
}

} // namespace zovav
