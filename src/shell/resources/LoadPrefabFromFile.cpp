/*
 * Loads a small template whose root names a second one, puts the second under the stage's root and
 * destroys the first. `loadPrefab` reports the progress once a frame, while the load's done signal
 * hands the root to `placePrefab`.
 */
#include "shell/resources/LoadPrefabFromFile.h"

#include "framework/loading/LoadingTasks.h"
#include "framework/loading/UnreadableResources.h"
#include "framework/util/Rounding.h"
#include "stage/Stage.h"
#include "stage/templates/Attributes.h"
#include "stage/templates/TemplateLoad.h"
#include "stage/templates/Templates.h"

namespace zovav {
namespace {

// A null `root` is reported as a missing file, a root without a holder as a damaged one. Neither
// stops the task.
void placePrefab(Node* root, const std::string& name) {
    if (const auto* holder = root ? root->component<LoadingPrefabHolder>() : nullptr) {
        Templates::Instance().instantiate(holder->prefab, Stage::Instance().root());
    } else {
        Log::error("Can't load {}", name);
        const std::string file = "screens/" + name + ".xml";
        if (root) {
            UnreadableResources::reportDamaged(file, "its root is no LoadingPrefabHolder");
        } else {
            UnreadableResources::reportMissing(file);
        }
    }
    // Comes last, since the name of the template to place is read from a component of this node.
    if (root) {
        root->destroy();
    }
}

Routine loadPrefab(std::string name, CallbackPercents percents) {
    // "city/Park" becomes "Park". Without a slash `rfind` gives `npos`, and adding 1 wraps to 0,
    // which keeps the whole name.
    const auto load = TemplateLoad::start(name.substr(name.rfind('/') + 1));
    load->signalOnDone.add(nullptr, [name](Node* root) { placePrefab(root, name); });
    while (!load->isDone()) {
        percents(roundToInt(load->progress() * 100));
        co_await nextFrame();
    }
}

} // namespace

void LoadingPrefabHolder::configure(Attributes& attributes) {
    attributes.read("prefabTemplate", prefab);
}

LoadingTaskPtr LoadPrefabFromFile::createLoadPrefab(const std::string& name) {
    return LoadingTaskCoroutine::create(
        [name](CallbackPercents percents) { return loadPrefab(name, std::move(percents)); });
}

LoadingTaskPtr LoadPrefabFromFile::createLoadMultiple(const std::vector<std::string>& names) {
    std::vector<LoadingTaskPtr> tasks;
    tasks.reserve(names.size());
    for (const std::string& name : names) {
        tasks.push_back(createLoadPrefab(name));
    }
    return LoadingTaskList::createFromList(std::move(tasks));
}

} // namespace zovav
