#pragma once

#include "shell/scenes/GameScene.h"

namespace zovav {

/// The screen behind which long work runs: start-up, opening a scene, logging in again.
class LoadingScene : public GameScene {
public:
    using Style = LoadingStyle;

    /// Replaces the current scene with the loading screen and runs `task`, which usually ends by opening the next
    /// scene. Only one runs at a time: a second is logged with both tags and dropped, and false is returned.
    static bool executeLoadingTaskInteractive(const std::string& loadingTag, Style style, LoadingTaskPtr task,
                                              CallbackVoid done = {});
    static bool IsInteractiveLoadingActive();

    /// The task that opens the loading screen itself.
    static LoadingTaskPtr getLoadingTask(Style style, Callback<LoadingScene> callback = {});

    /// Runs a task and shows its percent.
    void runLoadingTask(const LoadingTaskPtr& task, CallbackVoid result);
};

} // namespace zovav
