#pragma once

#include "framework/core/Signal.h"
#include "framework/loading/LoadingTask.h"
#include "level/HubParams.h"

#include <functional>
#include <string>

namespace zovav {

class GameScene;
struct SerTask;

/// Where the guidance of a new player steers the rest of the game: the opening story, the welcome dialog and the
/// first level at the first launch, the arrows of the first levels, and what follows some of the story's tasks.
struct TutorialManager {
    /// Builds the hub's loading task for its parameters.
    using HubTask = std::function<LoadingTaskPtr(HubParams)>;

    /// The first launch in place of the hub, for as long as the next level is 1; null otherwise.
    static LoadingTaskPtr redirectOnStart(const HubTask& hub);
    /// The opening story, then the hub, which plays the welcome dialog and then opens level 1.
    static LoadingTaskPtr onFirstLaunch(const HubTask& hub);
    /// Plays the book's dialog of that id on the scene's dialog viewer; `callback` also runs at once without one.
    static void showDialog(GameScene& scene, const std::string& id, const CallbackVoid& callback);
    static void openFirstLevel();

    /// The first level has no end scene: its win opens the hub. True if that has happened.
    static bool redirectOnLevelWin(int levelId);

    /// On the first levels, while the player has no stars to spend.
    static bool isTimeToShowPlayArrow();
    /// On the first levels, while the player has stars to spend.
    static bool isTimeToShowTasksArrow();

    /// After a task's scene: the pets or friends tutorial for their tasks, else the signal that reopens the tasks.
    static void onTaskFinished(const SerTask& task);
    /// The player has named themselves after the task that asks for it.
    static void logChangeNickName();
    /// Raised after an ordinary task that no tutorial follows.
    static SignalVoid& signalOnTaskFinished();
    /// The tutorials that follow tasks, by task id; `app/` fills them.
    static std::function<void(int taskId)>& followTask();
};

} // namespace zovav
