/*
 * Brings a level's pictures into memory and then opens its scene, either behind a loading screen
 * or directly. Both ways first check that the level has data, so the loading steps can rely on it.
 */
#include "level/LevelSceneLoader.h"

#include "framework/loading/LoadingTasks.h"
#include "level/LevelManager.h"
#include "shell/resources/ResourceHolder.h"
#include "shell/scenes/LoadingScene.h"
#include "stage/draw/Atlas.h"

namespace zovav {
namespace {

constexpr std::string_view kPiecesPage = "board/cube-";

bool checkLevel(const LevelScene::Params& params) {
    if (!params.level->levelInfo()) {
        Log::error("No level");
    }
    return params.level->levelInfo() != nullptr;
}

} // namespace

LoadingTaskPtr LevelSceneLoader::getPreloadLoadingTask(const LevelScene::Params& params) {
    const std::shared_ptr<ResourceHolder> holder = params.level->getResourcesHolder();
    // The order matters: handing over the new holder unloads the previous level's pictures before
    // the new ones are loaded, so the two sets need not be in memory together. The lambda's copy
    // of the pointer keeps the holder alive until its step runs.
    return LoadingTaskList::createFromList({
        WaitLoadingTask::create(),
        LoadingTaskSimple::createSync([holder] {
            LevelManager::Instance().setLevelResources(holder);
            // The pieces' page leaves with every other scene; it is read while the loading screen stands.
            Atlas::Instance().preload(kPiecesPage);
        }),
        holder->getLoadTask(),
        WaitLoadingTask::create(),
    });
}

void LevelSceneLoader::openScene(const LevelScene::Params& params) {
    if (checkLevel(params)) {
        // Pictures count for 80 parts of the progress and the scene for 20.
        const LoadingTaskPtr task =
            LoadingTaskList::create({{getPreloadLoadingTask(params), 80}, {LevelScene::getLoadingTask(params), 20}});
        LoadingScene::executeLoadingTaskInteractive("LevelSceneLoader::openScene", LoadingStyle::LoadingLevel, task);
    }
}

void LevelSceneLoader::openSceneSync(const LevelScene::Params& params,
                                     const GameScene::Callback<LevelScene>& callback) {
    if (checkLevel(params)) {
        // The holder is loaded directly and is not passed to `LevelManager::setLevelResources`.
        params.level->getResourcesHolder()->loadSync();
        LoadingTaskExecutor::execute(LevelScene::getLoadingTask(params, callback));
    }
}

} // namespace zovav
