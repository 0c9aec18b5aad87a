#pragma once

#include "level/scene/LevelScene.h"

namespace zovav {

/// Opens the level scene once the level's pictures are in memory. A level without data is logged and not opened.
struct LevelSceneLoader {
    static LoadingTaskPtr getPreloadLoadingTask(const LevelScene::Params& params);

    /// Behind the level's loading screen.
    static void openScene(const LevelScene::Params& params);

    /// With no loading screen, for the level-testing tools.
    static void openSceneSync(const LevelScene::Params& params, const GameScene::Callback<LevelScene>& callback = {});
};

} // namespace zovav
