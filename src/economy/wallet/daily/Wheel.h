#pragma once

#include "shell/widgets/Buttons.h"

namespace zovav {

/// A disc of eight sectors that spins once and stops where its owner has said. The centre button starts it, and so
/// does a flick.
class Wheel : public Component {
public:
    static constexpr int WHEEL_SECTIONS = 8;

    /// The sector under the pointer when the disc is turned by `angle` against it.
    static int getSector(float angle);

    /// Whether the centre button and flicks work.
    void setClickable(bool clickable);

    void startWheelAnimation();
    void hideWheel();

    /// The sector to stop on.
    int category = 0;
    /// While set, a start only raises `signalOnSkipFirstClick`, and only the first time.
    bool skipClick = false;

    Signal<> signalOnSkipFirstClick;
    Signal<> signalOnAnimationStarted;
    Signal<> signalOnWheelEnd;

protected:
    /// Attributes: `spinnerSound`, `categorySelectSound`.
    void configure(Attributes& attributes) override;
    void onStart() override;
    void onUpdate(float seconds) override;
    void onDisable() override { animationRunning_ = false; }

private:
    void onStopped();
    void flickPointer();
    void onPress(const Touch& touch);
    void onDrag(const Touch& touch);
    void onRelease();

    Bound<Node> wheelBackground_{this, "disc"};
    Bound<Node> spinner_{this, "spinner"};
    Bound<Collider> rim_{this, "rim"};
    Bound<GGButton> spinnerButton_{this, "spinnerButton"};
    std::string spinnerSound_;
    std::string categorySelectSound_;

    bool skipSignalRaised_ = false;
    bool wheelStarted_ = false;
    bool animationRunning_ = false;
    bool isClickable_ = true;
    float previousAngle_ = 0;
    int wheelDirection_ = -1;
    float wheelSpeed_ = 0; ///< Degrees a second.
    int oldSector_ = WHEEL_SECTIONS - 1;
    /// The last point of a press in progress, in this node's space.
    std::optional<glm::vec2> touchPosition_;
};

} // namespace zovav
