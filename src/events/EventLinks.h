#pragma once

#include "framework/core/Callbacks.h"
#include "framework/core/Singleton.h"

#include <functional>

namespace zovav {

class GameScene;

/// What the events need of the hub above them. `app/` fills it once; an empty slot is skipped.
struct EventLinks : Singleton<EventLinks> {
    /// On the hub, as a tap on the player's next level: its pre-level pop-up opens.
    std::function<void()> openNextLevel;
    /// Whether the scene is the hub; without it no scene is.
    std::function<bool(const GameScene&)> isHub;
    /// The hub offers no tasks pop-up at the end of this launch chain, as an event has just shown its own.
    std::function<void(GameScene&)> skipNextTasksPopUp;
    /// The grow-up event's mark on the hub's play button, until the button is next pressed.
    std::function<void(GameScene&)> showGrowUpEventIcon;
    /// The grow-up event's intro, which points at the nest on the map; `callback` once it is skipped.
    std::function<void(GameScene&, CallbackVoid callback)> showGrowUpEventIntro;
};

} // namespace zovav
