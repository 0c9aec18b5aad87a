/*
 * Collects what a level's features contribute to its screens, and prepares the feature components
 * in a screen's node tree. The getters ask the features in the order they were added and leave out
 * empty answers, so callers can use each result without a null check. Chains of delayed steps are
 * handed to MiniRouteRunner.
 */
#include "level/features/LevelFeatures.h"

#include "level/features/LevelFeatureComponent.h"
#include "match3/engine/level/LevelInfo.h"
#include "services/analytics/AnalyticsLevel.h"
#include "shell/routes/Route.h"
#include "stage/widgets/SpriteWidget.h"

namespace zovav {

using LevelFeatureUtilities::getList;

void LevelFeatureUtilities::executeActionsList(std::vector<LevelFeatureDelayedAction> actions,
                                               CallbackVoid finalCallback) {
    MiniRouteRunner::run(std::move(actions), std::move(finalCallback));
}

// Takes ownership. The feature must not be null, since the getters dereference each one; a
// creator's null answer has to be dropped before this call.
void BasicMainFeature::addFeature(std::unique_ptr<ILevelFeature> feature) {
    additionalFeatures_.push_back(std::move(feature));
}

Decorators<ILevelSceneDecorator> BasicMainFeature::getLevelSceneDecorators() const {
    return getList(additionalFeatures_, &ILevelFeature::getLevelSceneDecorator);
}

Decorators<ILoseLevelPopUpDecorator> BasicMainFeature::getLoseLevelPopUpDecorators() const {
    return getList(additionalFeatures_, &ILevelFeature::getLoseLevelPopUpDecorator);
}

Decorators<ILevelPopUpDecorator> BasicMainFeature::getLevelPopUpDecorators() const {
    return getList(additionalFeatures_, &ILevelFeature::getLevelPopUpDecorator);
}

Decorators<IWinLevelSceneDecorator> BasicMainFeature::getWinLevelSceneDecorators() const {
    return getList(additionalFeatures_, &ILevelFeature::getWinLevelSceneDecorator);
}

std::vector<LevelFeatureDelayedAction> BasicMainFeature::getAfterLevelRoutes() const {
    // An empty function counts as no answer: of three features where one overrides the getter, the
    // list holds one step.
    return getList(additionalFeatures_, &ILevelFeature::getAfterLevelRoute);
}

AnalyticsLevel ILevelInfoExtra::forAnalytics() const {
    AnalyticsLevel level;
    level.displayedLevelId = getDisplayedLevelId();
    // Without level data, the variant keeps its default values.
    if (const auto& info = levelInfo()) {
        level.variant.levelId = info->levelId;
        level.variant.version = info->version;
    }
    level.assistanceType = assistanceType();
    level.assistanceLevel = assistanceLevel();
    level.isMainLevel = isMainLevel();
    return level;
}

void LevelFeatureComponentsHolder::onRegisteredOnScene() const {
    for (LevelFeatureComponent* component : screen_.node().findAll<LevelFeatureComponent>()) {
        component->onRegisteredOnScene();
    }
}

void LevelFeatureComponentsHolder::readShownPicturesAhead() const {
    for (const LevelFeatureComponent* component : screen_.node().findAll<LevelFeatureComponent>()) {
        // The win panel calls this after its decorators' initScene; any earlier, components that
        // those decorators show would still be inactive and be passed over.
        if (!component->readsPicturesWhenShown() || !component->node().isActive()) {
            continue;
        }
        preloadSprites(component->node());
    }
}

} // namespace zovav
