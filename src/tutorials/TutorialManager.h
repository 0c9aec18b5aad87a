#pragma once

namespace zovav {

/// Where the guidance of a new player steers the rest of the game.
struct TutorialManager {
    /// The first level has no end scene: its win opens the hub. True if that has happened.
    static bool redirectOnLevelWin(int levelId);

    /// On the first levels, while the player has no stars to spend.
    static bool isTimeToShowPlayArrow();
};

} // namespace zovav
