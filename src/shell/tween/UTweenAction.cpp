/*
 * Describes tweens as a flat list of steps without running them. Each factory makes a list of one
 * step, then() appends another list, and the easing, repeat and callback modifiers mark a single
 * step of it. As nothing is nested, a repeat is stored on its last step together with the number
 * of steps it covers. Modifiers leave an empty action as it is.
 */
#include "shell/tween/UTweenAction.h"

#include "platform/Log.h"

#include <cmath>
#include <iterator>
#include <utility>

namespace zovav {

UTweenAction::UTweenAction(Step step) {
    // This only logs: the step is added all the same, with its duration unchanged.
    if (std::isnan(step.duration)) {
        Log::error("UTweenable: NaN time passed");
    }
    steps_.push_back(std::move(step));
}

UTweenAction UTweenAction::DelayTime(float duration) {
    return UTweenAction({.duration = duration});
}

UTweenAction UTweenAction::CallFunc(CallbackVoid callback) {
    return UTweenAction({.kind = Step::Kind::Call, .callback = std::move(callback)});
}

UTweenAction UTweenAction::RemoveFromParent() {
    return UTweenAction(Step{.kind = Step::Kind::Remove});
}

UTweenAction UTweenAction::MoveTo(float duration, glm::vec2 point) {
    return UTweenAction({.duration = duration, .field = Field::Position, .target = point});
}

UTweenAction UTweenAction::MoveBy(float duration, glm::vec2 offset) {
    // The same field as in MoveTo(), but relative marks the target as an offset and not an end
    // point.
    return UTweenAction({.duration = duration, .field = Field::Position, .target = offset, .relative = true});
}

UTweenAction UTweenAction::MoveToBezier(float duration, glm::vec2 middle, glm::vec2 end) {
    // The middle is a control point: the curve bends towards it but in general does not pass
    // through it.
    return UTweenAction(
        {.duration = duration, .field = Field::Position, .target = end, .path = QuadraticBezierCurve(middle)});
}

UTweenAction UTweenAction::ScaleTo(float duration, float scale) {
    return ScaleTo(duration, scale, scale);
}

UTweenAction UTweenAction::ScaleTo(float duration, float x, float y) {
    return UTweenAction({.duration = duration, .field = Field::Scale, .target = {x, y}});
}

UTweenAction UTweenAction::RotateTo(float duration, float degrees) {
    // A single value travels in the x of the target, with y left at 0; the opacity, level and
    // progress actions do the same.
    return UTweenAction({.duration = duration, .field = Field::Rotation, .target = {degrees, 0}});
}

UTweenAction UTweenAction::RotateBy(float duration, float degrees) {
    return UTweenAction({.duration = duration, .field = Field::Rotation, .target = {degrees, 0}, .relative = true});
}

UTweenAction UTweenAction::FadeToSprite(float duration, float opacity) {
    return UTweenAction({.duration = duration, .field = Field::AlphaSprite, .target = {opacity, 0}});
}

UTweenAction UTweenAction::FadeToWidget(float duration, float opacity) {
    return UTweenAction({.duration = duration, .field = Field::AlphaWidget, .target = {opacity, 0}});
}

UTweenAction UTweenAction::ColorToSprite(float duration, float level) {
    return UTweenAction({.duration = duration, .field = Field::ColorSprite, .target = {level, 0}});
}

UTweenAction UTweenAction::ColorToUI2DSprite(float duration, float level) {
    return UTweenAction({.duration = duration, .field = Field::ColorUI2DSprite, .target = {level, 0}});
}

UTweenAction UTweenAction::ProgressTo(float duration, float value) {
    return UTweenAction({.duration = duration, .field = Field::ProgressValue, .target = {value, 0}});
}

UTweenAction UTweenAction::Ease(const AnimationCurve& curve, UTweenAction action) {
    if (!action.empty()) {
        // Only the first step gets the curve. Easing A.then(B) as a whole eases A alone, so to
        // ease both, wrap each before joining them.
        action.steps_.front().ease = curve;
    }
    return action;
}

UTweenAction UTweenAction::Repeat(UTweenAction action, int times) {
    return repeated(std::move(action), times, false);
}

UTweenAction UTweenAction::RepeatForever(UTweenAction action) {
    return repeated(std::move(action), 0, true);
}

UTweenAction UTweenAction::repeated(UTweenAction action, int times, bool forever) {
    if (!action.empty()) {
        Step& last = action.steps_.back();
        // The length is fixed at this moment: repeating A.then(B) 3 times gives B a repeatLength
        // of 2 and repeatTimes of 3, and a step appended later lies outside the repeat.
        last.repeatLength = action.steps_.size();
        last.repeatTimes = times;
        last.repeatForever = forever;
    }
    return action;
}

// On a temporary the steps are moved along the chain. A named action takes the const overload,
// which works on a copy and leaves the original reusable.
UTweenAction UTweenAction::then(UTweenAction next) && {
    add(std::move(next));
    return std::move(*this);
}

UTweenAction UTweenAction::then(UTweenAction next) const& {
    return UTweenAction(*this).then(std::move(next));
}

void UTweenAction::add(UTweenAction next) {
    // The argument is this call's own copy, so its steps can be moved out, callbacks included.
    std::ranges::move(next.steps_, std::back_inserter(steps_));
}

UTweenAction UTweenAction::withCallback(CallbackVoid callback) && {
    if (!empty()) {
        // The last step has room for one callback, so this replaces what CallFunc() may have put
        // there.
        steps_.back().callback = std::move(callback);
    }
    return std::move(*this);
}

} // namespace zovav
