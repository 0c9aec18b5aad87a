/*
 * Plays the hub's after-level actions and then continues the chain; a scene that is no hub
 * continues at once.
 */
#include "level/HubParams.h"

#include "shell/scenes/GameScene.h"

namespace zovav {

void AfterLevelRoute::miniRoute(GameScene& scene, MiniRouteParams&, CallbackVoid next) {
    if (const auto* hub = dynamic_cast<const IHubScene*>(&scene)) {
        LevelFeatureUtilities::executeActionsList(hub->params().afterLevelActions, std::move(next));
    } else {
        next();
    }
}

} // namespace zovav
