#pragma once

#include "platform/media/InputEvent.h"
#include "stage/input/Collider.h"

#include <optional>

namespace zovav {

class TextInput;

/// Hands the player's input to the stage's colliders and text inputs.
class Input {
public:
    explicit Input(Stage& stage) : stage_(stage) {}

    /// Takes an event of the window and does one of the following with it.
    void handle(const InputEvent& event);

    /// Positions are in screen units.
    void press(glm::vec2 position);
    void move(glm::vec2 position);
    void release(glm::vec2 position);
    /// Lets go without a click, as when the window loses the focus.
    void cancel();
    void wheel(glm::vec2 position, float notches);
    /// A second finger beside the pointer, for pinches; `nullopt` lifts it.
    void setSecondFinger(std::optional<glm::vec2> position) { secondFinger_ = position; }
    /// Where the pointer was last seen, pressed or not, in screen units.
    glm::vec2 pointer() const { return pointer_; }

    /// Where the second finger is, in screen units, while it and the pointer both touch.
    std::optional<glm::vec2> secondFinger() const { return pressed_ ? secondFinger_ : std::nullopt; }
    void key(Key key);
    void type(std::string_view utf8);

    /// The topmost visible collider at a point, or null.
    Collider* colliderAt(glm::vec2 position) const;

    /// The text input that gets the keyboard, or null.
    TextInput* focus() const;
    void setFocus(TextInput* input);

    /// The back key, unless it only ended the editing of a text.
    Signal<> signalOnBack;

private:
    static Collider* dragTakerOf(const Collider& collider);
    void letGo(bool cancelled);
    void beginTouch(Collider& target);
    void moveTouch(glm::vec2 position);

    Stage& stage_;
    Handle<Collider> pressed_;
    Touch touch_;
    bool dragging_ = false;
    bool takenOver_ = false;
    Handle<Collider> focus_;
    std::optional<glm::vec2> secondFinger_;
    glm::vec2 pointer_{0, 0};
};

} // namespace zovav
