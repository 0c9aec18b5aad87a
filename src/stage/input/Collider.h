#pragma once

#include "framework/core/Signal.h"
#include "stage/Component.h"

namespace zovav {

/// What a mouse or finger did, in screen units.
struct Touch {
    glm::vec2 position{0, 0};
    /// The movement since the last event.
    glm::vec2 delta{0, 0};
    glm::vec2 pressPosition{0, 0};
    /// On a release: the press ended without being let go, as when the window lost the focus or another collider
    /// took the pointer over.
    bool cancelled = false;
};

/// Makes its node's rectangle take input and hide what is drawn beneath from it. The topmost one that is pressed
/// gets the pointer's drags and release, and a click if the pointer is let go on it.
class Collider : public Component {
public:
    Collider() : Component(Role::Collider) {}

    Signal<Touch> signalOnPress;
    Signal<Touch> signalOnDrag;
    /// Also raised, with no click, when a scroll view takes the pointer over.
    Signal<Touch> signalOnRelease;
    Signal<> signalOnClick;
    /// Notches of the mouse wheel, positive away from the player.
    Signal<float> signalOnWheel;

    /// Does all that a click on it does.
    virtual void click() {
        onClick();
        signalOnClick.raise();
    }

    /// Whether a point of the node's space hits it.
    virtual bool contains(glm::vec2 local) const;

protected:
    /// Attribute: `hitMargin`.
    void configure(Attributes& attributes) override;

    /// These run before the matching signals.
    virtual void onPress(const Touch&) {}
    virtual void onDrag(const Touch&) {}
    virtual void onRelease(const Touch&) {}
    virtual void onClick() {}
    virtual void onWheel(float /*notches*/) {}
    /// Whether it takes over the drags and wheel turns that begin on colliders below it.
    virtual bool takesOverDrags() const { return false; }

private:
    friend class Input;

    float hitMargin_ = 0;
};

} // namespace zovav
