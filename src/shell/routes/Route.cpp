/*
 * Plays asynchronous steps one after another, each starting when the one before calls its `next`.
 * Mini-routes are wrapped into routes and routes into steps, so all three entry points end in
 * `playCurrent`. No one but the callbacks owns the `Run`: it lives as long as a step holds its
 * `next`.
 */
#include "shell/routes/Route.h"

#include "shell/scenes/GameScene.h"

namespace zovav {
namespace {

struct Run {
    std::vector<MiniRouteRunner::Step> steps;
    CallbackVoid callback;
    size_t current = 0;
};

// NOLINTNEXTLINE(performance-unnecessary-value-param): the copy keeps the run alive while its steps call back
void playCurrent(std::shared_ptr<Run> run) {
    // An empty list gets here at once, so its callback is still called.
    if (run->current == run->steps.size()) {
        takeAndCall(run->callback);
        return;
    }
    // Taken out of the run, so that a step which keeps its `next` does not keep itself alive.
    const MiniRouteRunner::Step step = std::move(run->steps[run->current]);
    step([run, index = run->current] {
        // `index` is the step that this `next` was given to. Once step 2 has moved `current` to 3,
        // its second call changes nothing.
        if (run->current == index) {
            ++run->current;
            playCurrent(run);
        }
    });
}

} // namespace

void MiniRouteRunner::run(std::vector<Step> steps, CallbackVoid callback) {
    playCurrent(std::make_shared<Run>(Run{std::move(steps), std::move(callback)}));
}

void MiniRouteRunner::startRoutes(GameScene& scene, std::vector<Route> list, CallbackVoid callback) {
    std::vector<Step> steps;
    steps.reserve(list.size());
    for (Route& route : list) {
        steps.emplace_back([scene = Handle<GameScene>(&scene), route = std::move(route)](CallbackVoid next) {
            // When the scene is gone, `next` is dropped uncalled, so neither the later routes nor
            // the final callback run.
            if (scene) {
                route(*scene, std::move(next));
            }
        });
    }
    run(std::move(steps), std::move(callback));
}

void MiniRouteRunner::startMiniRoute(GameScene& scene, MiniRouteParams args, std::vector<MiniRoute> list,
                                     CallbackVoid callback) {
    const auto shared = std::make_shared<MiniRouteParams>(args);
    std::vector<Route> routes;
    routes.reserve(list.size());
    for (MiniRoute& miniRoute : list) {
        routes.emplace_back([shared, miniRoute = std::move(miniRoute)](GameScene& current, CallbackVoid next) {
            // The route is dropped when its call returns, so this capture is what keeps `args`
            // alive during a wait.
            miniRoute(current, *shared, [shared, next = std::move(next)] { next(); });
        });
    }
    startRoutes(scene, std::move(routes), std::move(callback));
}

} // namespace zovav
