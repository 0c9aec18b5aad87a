/*
 * Looks up the hero and the object that a step names and makes the hero act on them. Whatever is
 * missing on the map, `next` still runs, so that the scene goes on.
 */
#include "world/tasks/TaskHeroSteps.h"

#include "platform/Log.h"
#include "world/map/WorldRenderer.h"
#include "world/map/heroes/Hero3D.h"
#include "world/map/heroes/WorldHerosController.h"
#include "world/map/walking/WalkController.h"
#include "world/tasks/SerAllTasks.h"

namespace zovav {

Hero3D* TaskHeroSteps::sceneHero(WorldRenderer& worldRenderer, const std::string& id) {
    Hero3D* hero = worldRenderer.heroesController().getHero(id);
    if (!hero) {
        Log::warning("Hero not found {}", id);
        return nullptr;
    }
    // A hero hidden for a while has to come back before it acts, or its step would play unseen.
    if (hero->isTemporaryHidden()) {
        hero->cancelTemporaryHidden();
    }
    return hero;
}

void TaskHeroSteps::heroAction(WorldRenderer& worldRenderer, const SerTaskAction& action, CallbackVoid next) {
    Hero3D* hero = sceneHero(worldRenderer, action.heroId());
    if (!hero) {
        return callIfSet(next);
    }
    HeroActionParameter parameter;
    if (!action.isoId().empty()) {
        parameter.interactionWith = worldRenderer.getIsoById(action.isoId());
    }
    if (action.parallel()) {
        // The action gets an empty callback because `next` runs right below; passing it here too
        // would advance the scene twice.
        hero->runHeroActionByName(action.actionId(), parameter, {});
        return callIfSet(next);
    }
    hero->runHeroActionByName(action.actionId(), parameter,
                              [next = std::move(next)](IHeroAction::Result) { callIfSet(next); });
}

void TaskHeroSteps::rotateTo(WorldRenderer& worldRenderer, const SerTaskAction& action, const CallbackVoid& next) {
    // The lookup comes first and has an effect of its own: a hidden hero is shown again even when
    // the object turns out to be missing.
    Hero3D* hero = sceneHero(worldRenderer, action.heroId());
    const SerObject* object = worldRenderer.getIsoById(action.isoId());
    if (!object) {
        Log::warning("IsoId not found {}", action.isoId());
    }
    if (hero && object && hero->walkContorller) {
        hero->walkContorller->rotateTo(object->position);
    }
    callIfSet(next);
}

} // namespace zovav
