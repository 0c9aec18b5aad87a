/*
 * Loads the shared content as one weighted list, and remembers in State that it is done, so that a
 * later run gets an empty task.
 */
#include "app/startup/ResourcesLoading.h"

#include "framework/core/Singleton.h"
#include "framework/loading/LoadingTasks.h"
#include "match3/features/Match3Config.h"
#include "match3/presentation/BasicAnimation.h"
#include "shell/resources/LoadPrefabFromFile.h"
#include "world/map/WorldHolder.h"
#include "world/tasks/pets/AnimalModificationRules.h"

namespace zovav::ResourcesLoading {
namespace {

struct State : Singleton<State> {
    bool isResourcesReady = false;
};

LoadingTaskPtr createResourcesTask() {
    if (State::Instance().isResourcesReady) {
        return LoadingTaskSimple::createEmpty();
    }
    // The weights add up to 100, half of it for the two prefabs. The last step sets the flag, so a
    // list that stops earlier is loaded again.
    return LoadingTaskList::create({
        {LoadingTaskSimple::createSync(Match3Config::init), 1},
        {LoadPrefabFromFile::createLoadMultiple({"prefabs/GlobalIconStorageHolder", "prefabs/MapConfigHolder"}), 50},
        {WorldHolder::Instance().getLoadingTask(), 25},
        {AnimalModificationRules::Instance().getLoadingTask(), 18},
        {BasicAnimation::loadAnimations(), 5},
        {LoadingTaskSimple::createSync([] { State::Instance().isResourcesReady = true; }), 1},
    });
}

} // namespace

LoadingTaskPtr getResourcesLoadingTask() {
    // Takes the function, not its result, so the flag is read when the delayed task is built.
    return LoadingTaskDelayed::create(createResourcesTask);
}

} // namespace zovav::ResourcesLoading
