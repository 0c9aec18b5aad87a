/*
 * Turns platform events into calls and signals on colliders, the focused text field and the back
 * signal. `handle` offers each event to the overlay first, then converts pixels to stage units and
 * passes the event on. One collider at a time holds the pointer, in `pressed_`: `press` finds it,
 * `move` drags it or passes the pointer to a collider that takes over drags, and `release` or
 * `cancel` lets it go through `letGo`. `touch_` carries the positions through all of these.
 */
#include "stage/input/Input.h"

#include "platform/Log.h"
#include "platform/media/Keyboard.h"
#include "stage/DrawOrder.h"
#include "stage/Overlay.h"
#include "stage/Stage.h"
#include "stage/widgets/TextInput.h"

#include <cmath>
#include <utility>

namespace zovav {

namespace {

/// How far a pointer may wander, in units, before its press counts as a drag.
constexpr float kDragThreshold = 16;

} // namespace

void Input::handle(const InputEvent& event) {
    if (Overlay* overlay = stage_.overlay(); overlay && overlay->takeInput(event)) {
        return;
    }
    if (const auto* pointer = std::get_if<PointerInput>(&event)) {
        const glm::vec2 position = stage_.viewport().toUnits(pointer->pixel);
        switch (pointer->phase) {
            case PointerInput::Phase::Down: press(position); break;
            case PointerInput::Phase::Move: move(position); break;
            case PointerInput::Phase::Up: release(position); break;
            case PointerInput::Phase::Cancel: cancel(); break;
        }
    } else if (const auto* finger = std::get_if<SecondFingerInput>(&event)) {
        const bool down = finger->phase == PointerInput::Phase::Down || finger->phase == PointerInput::Phase::Move;
        setSecondFinger(down ? std::optional(stage_.viewport().toUnits(finger->pixel)) : std::nullopt);
    } else if (const auto* turn = std::get_if<WheelInput>(&event)) {
        // Both wheel axes become one number: a turn of 1 to the right counts as -1.
        wheel(stage_.viewport().toUnits(turn->pixel), turn->notches.y - turn->notches.x);
    } else if (const auto* pressedKey = std::get_if<KeyInput>(&event)) {
        key(pressedKey->key);
    } else if (const auto* typed = std::get_if<TypedInput>(&event)) {
        type(typed->text);
    }
}

Collider* Input::colliderAt(glm::vec2 position) const {
    DrawOrder order;
    const auto& colliders = order.colliders(stage_.root());
    // Backwards through the draw order, so the topmost collider is met first.
    for (auto it = colliders.rbegin(); it != colliders.rend(); ++it) {
        const DrawOrder::Item* item = *it;
        auto* collider = static_cast<Collider*>(item->component);
        // The clip is tested in stage units, the collider in its node's own. A node scaled to
        // nothing has no inverse, so it can't be hit.
        if (item->clip.contains(position) && item->toWorld.determinant() != 0 &&
            collider->contains(item->toWorld.inverse().apply(position))) {
            return collider;
        }
    }
    return nullptr;
}

void Input::press(glm::vec2 position) {
    pointer_ = position;
    // Before `touch_` is overwritten, so that the old collider's release still carries its own
    // positions, and before the hit test, so that what its handlers change counts.
    cancel();
    Collider* target = colliderAt(position);
    // Pressing anything but the focused field, empty space included, ends the typing.
    if (target != focus_.get()) {
        setFocus(nullptr);
    }
    touch_ = {position, {0, 0}, position};
    dragging_ = false;
    takenOver_ = false;
    if (target) {
        beginTouch(*target);
    }
}

// Also used when a drag is taken over; `touch_` then still has the place where the pointer first
// went down.
void Input::beginTouch(Collider& target) {
    pressed_ = &target;
    guarded([&] {
        target.onPress(touch_);
        target.signalOnPress.raise(touch_);
    });
}

void Input::moveTouch(glm::vec2 position) {
    // Must come before `position` is overwritten, or the delta would be zero.
    touch_.delta = position - touch_.position;
    touch_.position = position;
}

void Input::move(glm::vec2 position) {
    pointer_ = position;
    if (!pressed_) {
        return;
    }
    if (!pressed_->isRunning()) {
        cancel();
        return;
    }
    moveTouch(position);

    // Measured from the press, not from the last event, so slow drags count too: (12, 12) is about
    // 17 units and passes, (10, 10) is about 14 and doesn't.
    const glm::vec2 travel = position - touch_.pressPosition;
    if (!dragging_ && std::hypot(travel.x, travel.y) > kDragThreshold) {
        dragging_ = true;
        if (Collider* taker = dragTakerOf(*pressed_)) {
            // Set even when the pressed collider is the taker itself: it keeps the pointer, but
            // its release no longer clicks.
            takenOver_ = true;
            if (taker != pressed_.get()) {
                cancel();
                beginTouch(*taker);
            }
        }
    }
    // Read again, as the handlers run above may have ended the press. Moves below the threshold
    // are reported as drags too.
    if (Collider* target = pressed_.get()) {
        guarded([&] {
            target->onDrag(touch_);
            target->signalOnDrag.raise(touch_);
        });
    }
}

void Input::release(glm::vec2 position) {
    pointer_ = position;
    Collider* target = pressed_.get();
    if (!target) {
        return;
    }
    moveTouch(position);
    // Decided before the release handlers run, since they may move or hide what lies here. A long
    // drag that nobody took over still clicks if it ends on its collider.
    const bool clicked = !takenOver_ && colliderAt(position) == target;
    letGo(false);
    if (clicked && target->isRunning()) {
        guarded([&] { target->click(); });
    }
}

void Input::cancel() {
    letGo(true);
}

void Input::letGo(bool cancelled) {
    touch_.cancelled = cancelled;
    // `pressed_` is cleared before the handlers run, so a `cancel` from inside them finds nothing
    // and the release isn't raised twice.
    if (Collider* target = std::exchange(pressed_, {}).get()) {
        guarded([&] {
            target->onRelease(touch_);
            target->signalOnRelease.raise(touch_);
        });
    }
}

// Climbs from the collider's own node to the root and returns the nearest running taker, which may
// be the collider itself.
Collider* Input::dragTakerOf(const Collider& collider) {
    for (const Node* node = &collider.node(); node; node = node->parent()) {
        Collider* candidate = node->component<Collider>();
        if (candidate && candidate->isRunning() && candidate->takesOverDrags()) {
            return candidate;
        }
    }
    return nullptr;
}

void Input::wheel(glm::vec2 position, float notches) {
    pointer_ = position;
    Collider* hit = colliderAt(position);
    if (!hit) {
        return;
    }
    Collider* taker = dragTakerOf(*hit);
    // A button inside a taker passes the wheel on to it; without a taker the collider that was hit
    // gets it.
    Collider& target = taker ? *taker : *hit;
    guarded([&] {
        target.onWheel(notches);
        target.signalOnWheel.raise(notches);
    });
}

void Input::key(Key key) {
    guarded([&] {
        // A focused field gets every key, `Key::Back` included, so the back signal is raised only
        // when nothing has the focus.
        if (TextInput* input = focus()) {
            input->onKey(key);
        } else if (key == Key::Back) {
            signalOnBack.raise();
        }
    });
}

void Input::type(std::string_view utf8) {
    if (TextInput* input = focus()) {
        guarded([&] { input->onType(utf8); });
    }
}

TextInput* Input::focus() const {
    // The cast relies on `setFocus` accepting nothing but a `TextInput`.
    return static_cast<TextInput*>(focus_.get());
}

void Input::setFocus(TextInput* input) {
    if (input != focus()) {
        focus_ = input;
        Keyboard::setTextInput(input != nullptr);
    }
}

} // namespace zovav
