/*
 * Supplies the sprites, sounds and break-up clips of pieces that are fruits to the rules, as lists
 * of functions that are asked about a given fruit. onlyFor wraps each function, so that a fruit of
 * another type gets an empty answer and other plug-ins can reply for it. The layered kind also
 * listens for state changes and swaps the old fruit's sprite for one of the new fruit. The
 * functions read prefab_ when they are called, so init() must have run by then.
 */
#include "match3/presentation/features/CustomFruitAnimations.h"

#include "match3/engine/plan/FeatureRecords.h"
#include "match3/engine/plan/StateChange.h"
#include "match3/features/fruits/StandartLayerFruit.h"
#include "match3/presentation/BasicAnimation.h"
#include "match3/presentation/features/FeaturePrefabs.h"

namespace zovav {
namespace {

/// A list of one provider, which has no answer for fruits of other types.
template <class Provider, class Answer>
std::vector<Provider> onlyFor(int fruitType, Answer answer) {
    // The pack takes the point and the zone for sprite creators and is empty for sounds and
    // animations. The return type is written out because an empty pair of braces gives the
    // compiler nothing to deduce it from.
    return {[fruitType, answer](const Fruit& fruit, auto... more) -> typename Provider::result_type {
        if (fruit.type != fruitType) {
            return {};
        }
        return answer(fruit, more...);
    }};
}

} // namespace

void CustomFruit_BasicAnimation::init() {
    prefab_ = &parent().getExtensionPrefab<CustomFruit_Prefab>(config_.featureName);
}

std::vector<FruitSpriteCreator> CustomFruit_BasicAnimation::getFruitCreators() {
    return onlyFor<FruitSpriteCreator>(config_.fruitType, [this](const Fruit& fruit, Point point, DrawZone zone) {
        return &createFruit(fruit, point, zone);
    });
}

std::vector<FruitSound> CustomFruit_BasicAnimation::getCreateFruitSounds() {
    return onlyFor<FruitSound>(config_.fruitType, [this](const Fruit&) { return prefab_->createSound; });
}

std::vector<FruitSound> CustomFruit_BasicAnimation::getDetonateFruitSounds() {
    return onlyFor<FruitSound>(config_.fruitType, [this](const Fruit&) { return prefab_->detonateSound; });
}

std::vector<FruitAnimation> CustomFruit_BasicAnimation::getDetonateFruitAnimations() {
    return onlyFor<FruitAnimation>(config_.fruitType, [this](const Fruit&) { return prefab_->detonationAnimation; });
}

TableSprite& CustomFruit_BasicAnimation::createFruit(const Fruit& fruit, Point point, DrawZone zone) const {
    TableSprite& sprite =
        parent().createFruitTexture(prefab_->getSprite(fruit.color), point, fruit, config_.zIndex, zone);
    // The sprite is made for the main cell and then shifted by an offset in cells. For a piece of
    // 2 by 2 cells whose main cell is the lowest in both axes, (0.5, 0.5) puts the picture in the
    // middle.
    sprite.node().setPosition(parent().pointToPoint(point.toVector() + config_.moveFruitRelative));
    parent().updateDepthRowId(sprite);
    startLook(sprite, {.picture = config_.fruitScale});
    return sprite;
}

void CustomLayerFruit_BasicAnimation::init() {
    prefab_ = &parent().getExtensionPrefab<CustomLayerFruit_Prefab>(kind_.featureName);
}

void CustomLayerFruit_BasicAnimation::registerStateListeners(StateRouter& router) {
    router.registerNewStateListener(kind_.stateZone, kind_.stateTag, [this](const StateChange& change) {
        if (const auto* info = change.argumentAs<LayerFruit_DetonationInfo>()) {
            changeLayer(*info, change.point, change.durationTime());
        }
    });
}

std::vector<FruitSpriteCreator> CustomLayerFruit_BasicAnimation::getFruitCreators() {
    return onlyFor<FruitSpriteCreator>(kind_.fruitType, [this](const Fruit& fruit, Point point, DrawZone zone) {
        // An empty clip makes getLayerSprite fall back to the still picture of that count.
        const SkeletalClip clip =
            kind_.config.animateOnStart ? prefab_->getLayerStaticAnimation(getLayers(fruit)) : SkeletalClip();
        return &createAndPlaceFruit(clip, fruit, point, zone);
    });
}

std::vector<FruitSound> CustomLayerFruit_BasicAnimation::getDetonateFruitSounds() {
    // This fruit still has the layer that is about to go, so its own count picks the sound.
    // changeLayer gets the fruit after the change and has to add one.
    return onlyFor<FruitSound>(kind_.fruitType,
                               [this](const Fruit& fruit) { return prefab_->getRemoveLayerSound(getLayers(fruit)); });
}

std::vector<FruitAnimation> CustomLayerFruit_BasicAnimation::getDetonateFruitAnimations() {
    // With an empty list this plug-in offers no break-up clip for its fruits.
    if (!kind_.config.showDetonationAnimationsInDefaultWay) {
        return {};
    }
    return onlyFor<FruitAnimation>(kind_.fruitType, [this](const Fruit& fruit) {
        return SkeletalClipWrap{prefab_->getLayerDetonationAnimation(getLayers(fruit))};
    });
}

int CustomLayerFruit_BasicAnimation::getLayers(const Fruit& fruit) const {
    // The count travels in the fruit's lineDirection, so it has to be converted and must not be
    // read as a direction.
    return kind_.convertLineDirectionToLayer(fruit.lineDirection);
}

TableSprite& CustomLayerFruit_BasicAnimation::createAndPlaceFruit(const SkeletalClip& clip, const Fruit& fruit,
                                                                  Point point, DrawZone zone) const {
    const StandartLayerFruit::Config& config = kind_.config;
    const FeatureSprite look = prefab_->getLayerSprite(getLayers(fruit), clip);
    TableSprite& sprite = parent().createFruitTexture(look, point, fruit, config.zIndex, zone);
    // Pictures and skeletal clips have separate scales, and the prefab decides whether a clip
    // plays once or loops.
    startLook(sprite, {config.layerScale, config.skeletalLayerScale}, prefab_->layerAnimationMode);
    return sprite;
}

void CustomLayerFruit_BasicAnimation::changeLayer(const LayerFruit_DetonationInfo& info, Point point, float duration) {
    // The new fruit has the count after the change. When a piece goes from 3 layers to 2, this is
    // 2, and the sound and debris are those of layer 3.
    const int layers = getLayers(info.newFruit);
    const bool isRemoval = info.mode == LayerFruitProcessingType::RemoveLayerFruit;
    playSound(isRemoval ? prefab_->getRemoveLayerSound(layers + 1) : prefab_->soundAddLayer);
    if (isRemoval) {
        parent().playSkeletalParticleAndRemove(prefab_->getLayerDetonationAnimation(layers + 1),
                                               parent().pointToPoint(point));
    }

    // The old sprite is fetched by its id before that id is released, because it is still needed
    // below to shrink away.
    TableSprite* old = parent().getTableSprite(info.oldFruitId);
    parent().releaseTableSprite(info.oldFruitId);
    // After a loss the hit clip is preferred, and after a gain the usual clip of the new count.
    // Either may be invalid, and then the still picture is shown.
    const SkeletalClip& clip = isRemoval ? prefab_->getHitAnimation(layers) : prefab_->getLayerStaticAnimation(layers);
    TableSprite& sprite = createAndPlaceFruit(clip, info.newFruit, point, kind_.config.drawZone);
    // A clip shows the change by itself.
    shrinkAway(old, clip.isValid() ? 0 : duration);
    // With a still picture, the old one shrinks while the new one fades in over the same time.
    if (!clip.isValid()) {
        fadeIn(sprite, duration);
    }
}

} // namespace zovav
