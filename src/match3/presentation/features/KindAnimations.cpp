/*
 * Picks the plug-ins that show a kind by testing its actual type, and registers the prefab classes
 * under the names templates use. The tests are not exclusive as a whole, so one kind can collect
 * several plug-ins: one for its look and others for what it does. Several plug-ins keep a
 * reference to the kind, which therefore has to outlive the list.
 */
#include "match3/presentation/features/KindAnimations.h"

#include "match3/features/fruits/StandartLayerFruit.h"
#include "match3/features/layers/ColorBottlesFeature.h"
#include "match3/features/layers/ColorFillerFeature.h"
#include "match3/features/layers/Creators.h"
#include "match3/features/layers/FilledCaseLayerFeature.h"
#include "match3/features/layers/WallBombFeature.h"
#include "match3/features/movers/GiantMoveDownFeature.h"
#include "match3/features/movers/MoveDownFeature.h"
#include "match3/presentation/features/ColorBottles_BasicAnimationExtension.h"
#include "match3/presentation/features/ColorFiller_BasicAnimationExtension.h"
#include "match3/presentation/features/CustomFruitAnimations.h"
#include "match3/presentation/features/MoveAnimations.h"
#include "stage/templates/Templates.h"

namespace zovav {
namespace {

/// Adds the plug-in if the kind is a `Kind`, and returns whether it is.
template <class Kind, class Extension>
bool addFor(const KindFeature& kind, AnimationExtensions& extensions) {
    // The cast of a pointer gives null and does not throw when the type differs. It also accepts
    // types derived from Kind, which is why special kinds are tried before general ones.
    const auto* match = dynamic_cast<const Kind*>(&kind);
    if (match) {
        extensions.push_back(std::make_unique<Extension>(*match));
    }
    return match != nullptr;
}

std::optional<CustomFruit_BasicAnimation::Config> getCustomFruitConfig(const KindFeature& kind) {
    if (const auto* fruit = dynamic_cast<const CustomFruitFeature*>(&kind)) {
        // Scale and offset keep their defaults, 1 and none. The config holds the name as a view,
        // so the text behind it must outlive the plug-in.
        return {{kind.featureName, fruit->fruitType, CustomFruitFeature::zindex}};
    }
    if (const auto* giant = dynamic_cast<const GiantMoveDownFeature*>(&kind)) {
        // A giant passes its own scale and an offset, because its picture is not centred on the
        // main cell.
        return {{kind.featureName, giant->fruitType, GiantMoveDownFeature::zindex, giant->fruitScale,
                 giant->parts.moveFruitRelative}};
    }
    return std::nullopt;
}

} // namespace

AnimationExtensions getKindAnimations(const KindFeature& kind) {
    AnimationExtensions extensions;

    // One of these shows the kind itself.
    const bool isOwnLayer = addFor<ColorBottlesFeature, ColorBottles_BasicAnimationExtension>(kind, extensions) ||
                            addFor<ColorFillerFeature, ColorFiller_BasicAnimationExtension>(kind, extensions) ||
                            addFor<WallBombFeature, WallBomb_BasicAnimationExtension>(kind, extensions);
    // The chain above stops at its first match, so at most one special plug-in is added. Without
    // this test, a special kind that is also a StandartLayers would be given a second plug-in that
    // draws the same layers.
    if (!isOwnLayer) {
        addFor<StandartLayers, Layers_BasicAnimationExtension>(kind, extensions);
    }
    addFor<StandartLayerFruit, CustomLayerFruit_BasicAnimation>(kind, extensions);
    if (const auto config = getCustomFruitConfig(kind)) {
        extensions.push_back(std::make_unique<CustomFruit_BasicAnimation>(*config));
    }

    // From here on the results are ignored: these plug-ins join those already in the list. A
    // creator that is also a layer kind gets both its look and its creator plug-in.
    addFor<LayerCreatorFeature, LayerCreator_BasicAnimationExtension>(kind, extensions);
    addFor<FruitCreatorFeature, FruitCreator_BasicAnimation>(kind, extensions);
    addFor<ClimberFeature, ClimberAnimationExtension>(kind, extensions);
    addFor<FilledCaseLayerFeature, FilledCaseLayer_AnimationExtension>(kind, extensions);
    return extensions;
}

void registerKindPrefabs() {
    Templates& templates = Templates::Instance();
    // The type must fit the one with which a plug-in later asks for its prefab, as WallBomb_Prefab
    // does for the charge's label.
    templates.registerClass<Layers_Prefab>("Layers_Prefab");
    templates.registerClass<Creator_Prefab>("Creator_Prefab");
    templates.registerClass<WallBomb_Prefab>("WallBomb_Prefab");
    templates.registerClass<ColorBottles_Prefab>("ColorBottles_Prefab");
    templates.registerClass<ColorFiller_Prefab>("ColorFiller_Prefab");
    templates.registerClass<CustomFruit_Prefab>("CustomFruit_Prefab");
    templates.registerClass<CustomLayerFruit_Prefab>("CustomLayerFruit_Prefab");
}

} // namespace zovav
