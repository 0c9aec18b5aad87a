#include "framework/loading/LoadingTasks.h"
#include "framework/loading/LoadingTimer.h"
#include "match3/presentation/BasicAnimation.h"
#include "match3/presentation/assets/CoreVevidOrare3Prefab.h"
#include "match3/presentation/assets/FruitSprites.h"
#include "match3/presentation/effects/TableShakingAnimation.h"
#include "match3/presentation/features/KindAnimations.h"
#include "match3/presentation/table/TableRenderer.h"
#include "shell/resources/GlobalIconStorage.h"
#include "stage/templates/Templates.h"

namespace zovav {
namespace {

void warmUpFeature(const std::string& templateName) {
    // Building a template reads the clips that it names, and they stay in memory. Their pages are left for the level
    // that shows them: read here, every blocker's would stay on the hub until the first level.
    Templates::Instance().build(templateName);
}

Routine warmUpFeatures(CallbackPercents percents) {
    const auto prefabs = GlobalIconStorage::Instance().extensions->prefabs();
    int loaded = 0;
    for (const auto& prefab : prefabs) {
        if (LoadingTimer::isTimeForPause()) {
            co_await LoadingTimer::getPauseBreak();
        }
        warmUpFeature(prefab.second);
        percents(++loaded * 100 / static_cast<int>(prefabs.size()));
    }
}

} // namespace

LoadingTaskPtr BasicAnimation::loadAnimations() {
    return LoadingTaskCoroutine::create(warmUpFeatures);
}

void registerPresentationClasses() {
    Templates& templates = Templates::Instance();
    templates.registerClass<BasicAnimation>("BasicAnimation");
    templates.registerClass<TableRenderer>("TableRenderer");
    templates.registerClass<TableShakingAnimation>("TableShakingAnimation");
    templates.registerClass<CoreVevidOrare3Prefab>("CoreVevidOrare3Prefab");
    templates.registerClass<FruitSprites>("FruitSprites");
    registerKindPrefabs();
}

} // namespace zovav
