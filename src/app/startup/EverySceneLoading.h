#pragma once

#include <string>

#include "framework/core/Singleton.h"
#include "framework/loading/LoadingTask.h"

namespace zovav {

/// The steps and breadcrumbs of every opening of a scene or a pop-up.
class EverySceneLoading : public Singleton<EverySceneLoading> {
public:
    /// Hooks into the shell's scenes and pop-ups.
    void connect();

    /// The last step of the hub's loading; it does something only the first time.
    LoadingTaskPtr getOnFirstLoadingFinishedTask();

private:
    LoadingTaskPtr getEverySceneLoadingTask(const std::string& sceneName);
    std::string getSceneId(const std::string& sceneName);
    std::string getPopUpId(const std::string& popUpName) const;

    int lastSceneId_ = 0;
    bool isFirstLoadingFinished_ = false;
};

} // namespace zovav
