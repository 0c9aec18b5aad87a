#pragma once

#include <string>
#include <variant>

#include <glm/vec2.hpp>

namespace zovav {

/// The left mouse button or the first finger. Positions are window pixels from the top left corner.
struct PointerInput {
    /// `Move` also comes while nothing is pressed. `Cancel` ends a press without a click.
    enum class Phase { Down, Move, Up, Cancel };

    Phase phase = Phase::Move;
    glm::vec2 pixel{};
};

/// A second finger beside the pointing one, as for a pinch. It ends with `Up`, or `Cancel` when the pointing finger
/// lifts first; a third finger is ignored.
struct SecondFingerInput {
    PointerInput::Phase phase = PointerInput::Phase::Move;
    glm::vec2 pixel{};
};

/// A turn of the wheel, in notches; y is positive away from the player, x to the right.
struct WheelInput {
    glm::vec2 pixel{};
    glm::vec2 notches{};
};

/// The keys that the game gives a meaning. `Back` is Escape.
enum class Key { Back, Enter, Backspace, Delete, Left, Right, Home, End };

/// A key went down, or repeats while held (`Back` and `Enter` never repeat).
struct KeyInput {
    Key key = Key::Back;
};

/// Typed or pasted text, in UTF-8.
struct TypedInput {
    std::string text;
};

using InputEvent = std::variant<PointerInput, SecondFingerInput, WheelInput, KeyInput, TypedInput>;

} // namespace zovav
