#pragma once

#include "framework/core/Callbacks.h"
#include "shell/scenes/GameScene.h"
#include "shell/scenes/LoadingOverlay.h"

namespace zovav {

/// Shows the active scene's busy overlay, and returns what hides it again. That does nothing once the scene is gone.
inline CallbackVoid showBusyOverlay() {
    const Handle<GameScene> scene = GameScene::activeScene();
    if (scene) {
        scene->loading().show();
    }
    return [scene] {
        if (scene) {
            scene->loading().hide();
        }
    };
}

} // namespace zovav
