#pragma once

#include "stage/input/Collider.h"

namespace zovav {

/// A collider that squashes while it is pressed. Disabled (`setEnabled`), it is greyed and taps pass through it.
class Button : public Collider {
protected:
    /// Attributes: `squash` (the scale while pressed; 1 for none), `disabledTint`, `enabled`.
    void configure(Attributes& attributes) override;
    void onEnabledChanged() override;
    void onDisable() override;
    void onUpdate(float seconds) override;
    void onPress(const Touch& touch) override;
    void onDrag(const Touch& touch) override;
    void onRelease(const Touch& touch) override;

private:
    float pressedScale_ = 0.92f;
    Color disabledTint_{0.7f, 0.7f, 0.7f, 1};
    Color enabledTint_;
    bool pressed_ = false;
    /// A spring from 0 (at rest) to 1 (pressed).
    float squash_ = 0;
    float squashSpeed_ = 0;
};

/// A button that a click switches on and off. It shows its child "on" or its child "off", where it has them.
class Toggle : public Button {
public:
    bool value() const { return value_; }
    /// Raises `signalOnChange` if the value differs.
    void setValue(bool value);
    Signal<bool> signalOnChange;

protected:
    /// Attribute: `value`.
    void configure(Attributes& attributes) override;
    void onClick() override;

private:
    void showValue();

    MaybeBound<Node> on_{this, "on"};
    MaybeBound<Node> off_{this, "off"};
    bool value_ = false;
};

} // namespace zovav
