/*
 * Runs one long task at a time behind a loading screen. A request claims the shared tag, opens the
 * screen, then runs the task on it with its percent sent to the bar. The tag is released when the
 * task finishes, just before the caller's callback.
 */
#include "shell/scenes/LoadingScene.h"

#include "platform/Log.h"
#include "shell/scenes/LoadingBar.h"
#include "shell/scenes/Scenes.h"

#include <utility>

namespace zovav {

bool LoadingScene::executeLoadingTaskInteractive(const std::string& loadingTag, Style style, LoadingTaskPtr task,
                                                 CallbackVoid done) {
    std::optional<std::string>& currentTag = Scenes::Instance().currentTaskLoadingTag_;
    if (currentTag) {
        Log::error("{}: LoadingScene multiple interactive tasks. Not finished task is: {}", loadingTag, *currentTag);
        return false;
    }
    currentTag = loadingTag;

    // The tag is cleared before `done` is called, so `done` may itself start another interactive
    // task.
    const CallbackVoid finish = [done = std::move(done)] {
        Scenes::Instance().currentTaskLoadingTag_.reset();
        callIfSet(done);
    };
    // The set-up callback fills this handle only after `runTask` has been built, so both lambdas
    // share one.
    const auto screen = std::make_shared<Handle<LoadingScene>>();
    auto runTask = [screen, task = std::move(task), finish] {
        if (*screen) {
            (*screen)->runLoadingTask(task, finish);
        } else {
            Log::error("Failed to open Loading Scene");
            // Even without a screen the task runs, and `finish` still releases the tag.
            LoadingTaskExecutor::execute(task, finish);
        }
    };
    LoadingTaskExecutor::execute(getLoadingTask(style, [screen](LoadingScene& scene) { *screen = &scene; }), runTask);
    return true;
}

bool LoadingScene::IsInteractiveLoadingActive() {
    return Scenes::Instance().currentTaskLoadingTag_.has_value();
}

LoadingTaskPtr LoadingScene::getLoadingTask(Style style, Callback<LoadingScene> callback) {
    const char* name = style == Style::LoadingLevel ? "LoadingLevel" : "Loading";
    return getBasicOpenSceneLoadingTask<LoadingScene>(name, style, std::move(callback));
}

void LoadingScene::runLoadingTask(const LoadingTaskPtr& task, CallbackVoid result) {
    // The bar is held by a handle and tested at each report, since the task may replace this scene
    // while it runs.
    auto showPercents = [bar = Handle<LoadingBar>(find<LoadingBar>("loadingBar"))](int percents) {
        if (bar) {
            bar->updatePercents(percents);
        }
    };
    LoadingTaskExecutor::execute(task, showPercents, std::move(result));
}

} // namespace zovav
