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

protected:
    void onStart() override;
};

} // namespace zovav
