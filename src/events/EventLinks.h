#pragma once

#include "framework/core/Singleton.h"

#include <functional>

namespace zovav {

/// What the events need of the hub above them. `app/` fills it once; an empty slot is skipped.
struct EventLinks : Singleton<EventLinks> {
    /// On the hub, as a tap on the player's next level: its pre-level pop-up opens.
    std::function<void()> openNextLevel;
};

} // namespace zovav
