/*
 * Joins two kinds of route into one list and runs it as a single chain, remembering across scenes
 * whether a chain has been completed.
 */
#include "hub/scene/LaunchChain.h"

#include "hub/HubLinks.h"
#include "shell/scenes/GameScene.h"

namespace zovav {

void LaunchChain::showStartRoutes(GameScene& hub, bool hasJustWonLevel, const CallbackVoid& callback) {
    std::vector<MiniRoute> steps;
    for (const auto& [place, step] : HubLinks::Instance().launchSteps) {
        steps.push_back(step);
    }
    for (const Route& route : HubLinks::Instance().inGameRoutes) {
        // The wrapper drops the parameters, which a plain `Route` does not take.
        steps.emplace_back(
            [route](GameScene& scene, MiniRouteParams&, const CallbackVoid& next) { route(scene, next); });
    }
    const MiniRouteParams args{.freshStart = !routeDone_, .hasJustWonLevel = hasJustWonLevel};
    MiniRouteRunner::startMiniRoute(hub, args, std::move(steps), owned(this, [this, callback] {
                                        // Set before `callback`, so that anything it starts
                                        // already counts as a later run.
                                        routeDone_ = true;
                                        callback();
                                    }));
}

} // namespace zovav
