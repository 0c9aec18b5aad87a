#pragma once

#include "framework/core/Callbacks.h"
#include "stage/Component.h"

namespace zovav {

/// The hub's tasks button: it opens the day's tasks and calls for attention while there is one to do.
class TaskIcon : public Component {
public:
    /// What a tap does; the hub's wiring sets it.
    static CallbackVoid& onClick();

    void refreshTaskAttention();
    /// The arrow that points at the button on the first levels; the hub decides when.
    void showArrow(bool shown);
    void hideArrow() { showArrow(false); }

    /// Runs once, in place of the next tap's usual opening: for the tutorial that points at the button.
    CallbackVoid hookOnClick;

protected:
    void onStart() override;
};

} // namespace zovav
