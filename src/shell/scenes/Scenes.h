#pragma once

#include "framework/core/Signal.h"
#include "framework/core/Singleton.h"
#include "framework/loading/LoadingTask.h"

#include <optional>
#include <string>

namespace zovav {

class GameScene;

/// What all scenes share, and where the rest of the game hooks into every scene change.
class Scenes : public Singleton<Scenes> {
public:
    /// Raised each time a scene has become fully visible.
    Signal<GameScene&> signalOnStartBeforeVisible;

    /// Gives the task that runs before each scene (but the loading screen) opens, if the application has one.
    std::function<LoadingTaskPtr(const std::string& sceneName)> everySceneTask;

private:
    friend class GameScene;
    friend class LoadingScene;

    Handle<Object> activeScene_;
    /// The name of the scene being loaded. While it is set, other requests are refused.
    std::optional<std::string> pendingScene_;
    /// The tag of the work that is running behind the loading screen.
    std::optional<std::string> currentTaskLoadingTag_;
    int nextDepth_ = 10;
};

} // namespace zovav
