#pragma once

#include "framework/core/Singleton.h"
#include "framework/loading/LoadingTask.h"
#include "level/HubParams.h"
#include "match3/engine/Booster.h"

namespace zovav {

class BoosterPanel;
class LevelScene;

/// What the level screens need of the folders above them. `app/` fills it once; an empty slot is skipped.
struct LevelLinks : Singleton<LevelLinks> {
    /// The task that opens the hub.
    std::function<LoadingTaskPtr(const HubParams&)> getHubLoadingTask;

    /// Called once for each attempt, when the board has settled and just before it takes taps.
    std::function<void(LevelScene&)> startTutorials;

    /// Explains the booster that was just armed. It returns the call that takes the explanation away again.
    std::function<CallbackVoid(LevelScene&, BoosterPanel&, Booster)> showBoosterUsage;

    /// Given the number of a level that was won: true if it has opened another scene in place of the end scene.
    std::function<bool(int levelId)> redirectOnLevelWin;
};

} // namespace zovav
