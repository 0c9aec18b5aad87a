/*
 * Turns pointer events on the board into clicks on its cells. A press on a clickable cell is kept
 * in `touchStart_`, dragging onto a cell that cannot be clicked or releasing on another cell
 * clears it, and what is left at the click goes to the core's input one frame later. Tracking
 * stops when an animation starts. `init` must come before `setGameManager`, which subscribes to
 * the animation's signals.
 */
#include "level/scene/MouseInput.h"

#include "framework/core/EachSecond.h"
#include "match3/engine/VevidOrare3Core.h"
#include "match3/presentation/BasicAnimation.h"

#include <algorithm>

namespace zovav {

void MouseInput::init(AnimationInterface& animation) {
    animation_ = &dynamic_cast<BasicAnimation&>(animation);
}

void MouseInput::setGameManager(VevidOrare3Core& core) {
    manager_ = &core;
    animation_->signalAnimationStarted.add(this, &MouseInput::stopTrackingTouch);
    animation_->signalAnimationFinished.add(this, [this] { isTrackingTouch_ = allowTrackingTouch_; });
}

void MouseInput::startTrackingTouch() {
    isTrackingTouch_ = true;
    allowTrackingTouch_ = true;
}

bool MouseInput::isXYInsideTable(Point point) const {
    if (onlyClickPoints_ && std::ranges::count(*onlyClickPoints_, point) == 0) {
        return false;
    }
    return manager_ && manager_->input.canClickOnPoint(point);
}

void MouseInput::destroy() {
    stopTrackingTouch();
    animation_ = nullptr;
    manager_ = nullptr;
}

Point MouseInput::getTouchPoint(const Touch& touch) const {
    return animation_->getCellAtWorldPosition(touch.position);
}

void MouseInput::onPress(const Touch& touch) {
    touchStart_.reset();
    // `animation_` is tested before `getTouchPoint` dereferences it, since it is null before
    // `init` and after `destroy`.
    if (isTrackingTouch_ && animation_ && isXYInsideTable(getTouchPoint(touch))) {
        touchStart_ = getTouchPoint(touch);
    }
}

void MouseInput::onDrag(const Touch& touch) {
    // Passing over another clickable cell does not end the press, so the pointer may wander there
    // and come back.
    if (touchStart_ && isTrackingTouch_ && !isXYInsideTable(getTouchPoint(touch))) {
        touchStart_.reset();
    }
}

void MouseInput::onRelease(const Touch& touch) {
    if (touchStart_ && (!isTrackingTouch_ || getTouchPoint(touch) != *touchStart_)) {
        touchStart_.reset();
    }
}

// Not on release, which also comes when the window loses the focus.
void MouseInput::onClick() {
    // The exchange empties `touchStart_`, so one press yields at most one click.
    if (const std::optional<Point> point = std::exchange(touchStart_, std::nullopt)) {
        EachSecond::onNextFrame(this, [this, point] {
            // Two taps may fall into one frame, and the first has started a move by now.
            if (isTrackingTouch_ && isXYInsideTable(*point)) {
                manager_->input.click(*point);
            }
        });
    }
}

} // namespace zovav
