/*
 * Runs the event's step of the hub's launch chain: the manager decides whether the event starts
 * and how long it lasts, and this code turns that into the intro, the nest and the icon. Links to
 * other parts of the game come from EventLinks, and each is tested before it is called. On a fresh
 * start the chain's callback is handed along the intro's steps, while otherwise the step calls it
 * itself at its end.
 */
#include "events/growup/GrowUpEventRoute.h"

#include "events/EventLinks.h"
#include "events/growup/AnimalEventPopUp.h"
#include "events/growup/GrowUpEventManager.h"
#include "platform/Log.h"
#include "world/map/WorldRenderer.h"
#include "world/map/buildings/BuildingBase.h"
#include "world/tasks/TaskManager.h"

namespace zovav {
namespace {

GrowUpEventBuilding* findNest(GameScene& scene) {
    const WorldRenderer* renderer = scene.node().findFirst<WorldRenderer>();
    if (!renderer) {
        return nullptr;
    }
    for (const Handle<BuildingBase>& building : renderer->renderedBuildings) {
        // The cast yields null for other buildings and for an empty handle alike, so both are
        // passed over.
        if (auto* nest = dynamic_cast<GrowUpEventBuilding*>(building.get())) {
            return nest;
        }
    }
    return nullptr;
}

} // namespace

void GrowUpEventRoute::miniRoute(GameScene& scene, MiniRouteParams& /*args*/, const CallbackVoid& callback) {
    const EventLinks& links = EventLinks::Instance();
    if (!links.isHub || !links.isHub(scene)) {
        callback();
        return;
    }
    GrowUpEventManager& event = GrowUpEventManager::Instance();
    const bool starts = event.canStartGrowUpEvent();
    if (starts) {
        event.startGrowUpEvent();
        showGrowUpEventIntro(scene, callback);
    }
    // Read after the start above, so an event begun in this pass gets its nest at once.
    if (event.getEventRemainingTime() < 1) {
        initNest(scene, false, callback);
    } else {
        const bool running = !event.isGrowUpEventPassedByPlayer;
        initNest(scene, running, callback);
        if (running && links.showGrowUpEventIcon) {
            links.showGrowUpEventIcon(scene);
        }
    }
    if (!starts) {
        callback();
    }
}

void GrowUpEventRoute::showGrowUpEventIntro(GameScene& scene, CallbackVoid callback) {
    TaskManager::Instance().startCustomTaskAnimation(
        TASK_INTRO_ID, [scene = Handle<GameScene>(&scene), callback = std::move(callback)](bool success) {
            // The handle guards against a hub that is gone when the animation ends. In that case,
            // as on a failure, the callback still runs, or the launch chain would stop here.
            if (scene && EventLinks::Instance().skipNextTasksPopUp) {
                EventLinks::Instance().skipNextTasksPopUp(*scene);
            }
            if (success && scene) {
                showTutorial(*scene, callback);
                return;
            }
            Log::error("Custom task wasn't done");
            callback();
        });
}

void GrowUpEventRoute::initNest(GameScene& scene, bool isGrowUpEventNow, CallbackVoid callback) {
    GrowUpEventBuilding* nest = findNest(scene);
    if (!nest) {
        return;
    }
    nest->setVisible(isGrowUpEventNow);
    // The launch step can run again on the same nest; without this, one tap would open a pop-up
    // for each earlier pass.
    nest->signalOnClick.removeAll();
    if (isGrowUpEventNow) {
        nest->signalOnClick.add(nest, [scene = Handle<GameScene>(&scene), callback = std::move(callback)] {
            if (scene) {
                openAnimalPopUp(*scene, callback);
            }
        });
    }
}

void GrowUpEventRoute::showTutorial(GameScene& scene, CallbackVoid callback) {
    if (const auto& intro = EventLinks::Instance().showGrowUpEventIntro) {
        intro(scene, std::move(callback));
    } else {
        callback();
    }
}

void GrowUpEventRoute::openAnimalPopUp(GameScene& scene, const CallbackVoid& callback) {
    AnimalEventPopUp::createPopUp(scene)
        .then([](AnimalEventPopUp& popUp) {
            // The link is looked up at the tap, not when the pop-up is made, and an unset one
            // makes the tap do nothing.
            popUp.signalOnPlayClick.add(&popUp, [] {
                if (const auto& open = EventLinks::Instance().openNextLevel) {
                    open();
                }
            });
        })
        .onClose(callback)
        .onDropped(callback);
}

} // namespace zovav
