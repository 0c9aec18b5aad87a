/*
 * Reads the pictures, clips and sounds of the pieces from template attributes, and then answers
 * lookups by count, colour or neighbour mask. Rows are stored in the order they are read, so a
 * row's place in the template is its number. The counted kinds build on one another: a derived
 * configure() runs its base's first and then reads its own extras. A number outside the rows gives
 * a fallback and not an error.
 */
#include "match3/presentation/features/FeaturePrefabs.h"

#include <fmt/format.h>

#include "match3/features/layers/StandartLayers.h"
#include "stage/draw/Atlas.h"
#include "stage/templates/Attributes.h"

namespace zovav {
namespace {

/// The row of a number that counts from 1: the last row beyond the end, and a blank one below 1.
template <class Row>
const Row& rowFromOne(const std::vector<Row>& rows, int number) {
    // Static, because the function returns a reference that must outlive the call.
    static const Row kBlank;
    // With 3 rows, 2 gives the second, 5 gives the third and 0 the blank one. Numbers below 1 are
    // caught before the conversion to an unsigned type, which would turn -1 into a huge value and
    // so pick the last row.
    return number < 1 || rows.empty() ? kBlank : rows[std::min<std::size_t>(number, rows.size()) - 1];
}

} // namespace

void CountedPrefab::configure(Attributes& attributes) {
    attributes.readData("layer", [this](Attributes& layer) { layers_.push_back(readLayer(layer)); });
    attributes.read("mode", layerAnimationMode,
                    {{"once", AnimationMode::PlayClipOnce}, {"loop", AnimationMode::PlayClipInfinite}});
    // The kind's own debris and sound, used where a layer has none. They bear the same attribute
    // names as those inside a layer.
    detonateAnimation_ = readClip(attributes, "debrisClip");
    soundRemoveLayer_ = readSound(attributes, "removeSound");
    soundAddLayer = readSound(attributes, "addSound");
}

CountedPrefab::Layer CountedPrefab::readLayer(Attributes& attributes) {
    Layer layer;
    layer.sprite = readSprite(attributes, "sprite");
    if (std::string prefix; attributes.read("variants", prefix)) {
        // Masks run from 0 up to and including Sprite_NESW, so the index in variants equals the
        // mask. A prefix "ice_" asks the atlas for "ice_0", "ice_1" and so on.
        for (int mask = 0; mask <= static_cast<int>(MutableLayerSprites::Sprite_NESW); ++mask) {
            layer.variants.push_back(Atlas::Instance().get(fmt::format("{}{}", prefix, mask)));
        }
    }
    layer.clip = readClip(attributes, "clip");
    layer.hitClip = readClip(attributes, "hitClip");
    layer.debrisClip = readClip(attributes, "debrisClip");
    layer.removeSound = readSound(attributes, "removeSound");
    return layer;
}

const CountedPrefab::Layer& CountedPrefab::getLayer(int layers) const {
    return rowFromOne(layers_, layers);
}

const SkeletalClip& CountedPrefab::getLayerDetonationAnimation(int layer) const {
    const SkeletalClip& own = getLayer(layer).debrisClip;
    // getLayer repeats the last row for counts beyond the end, but that row's debris must not be
    // repeated. With 2 rows, layer 5 looks like layer 2 yet breaks with the kind's own debris.
    return layer <= std::ssize(layers_) && own.isValid() ? own : detonateAnimation_;
}

const std::string& CountedPrefab::getRemoveLayerSound(int layer) const {
    const std::string& own = getLayer(layer).removeSound;
    // The same rule as for debris: the layer's own sound counts only within the rows.
    return layer <= std::ssize(layers_) && !own.empty() ? own : soundRemoveLayer_;
}

void Layers_Prefab::configure(Attributes& attributes) {
    CountedPrefab::configure(attributes);
    addLayerAnimation = readClip(attributes, "addClip");
    attributes.read("solid", showNewImmediate);
}

FeatureSprite Layers_Prefab::getSprite(int layers, bool isMutableLayer, int neighbours) const {
    const Layer& layer = getLayer(layers);
    // The range test also covers a layer without variants, whose list is empty. A variant the
    // atlas gave as null falls back to the plain sprite.
    const bool hasVariant = isMutableLayer && neighbours >= 0 && neighbours < std::ssize(layer.variants);
    const Sprite* variant = hasVariant ? layer.variants[neighbours] : nullptr;
    return FeatureSprite::clipOrPicture(layer.clip, variant ? variant : layer.sprite);
}

void Creator_Prefab::configure(Attributes& attributes) {
    Layers_Prefab::configure(attributes);
    flyIcon = readSprite(attributes, "flySprite");
}

void WallBomb_Prefab::configure(Attributes& attributes) {
    Layers_Prefab::configure(attributes);
    attributes.read("timerTemplate", timer);
}

void ColorBottles_Prefab::configure(Attributes& attributes) {
    Layers_Prefab::configure(attributes);
    attributes.readData("bottle", [this](Attributes& bottle) {
        bottles.push_back({readSprite(bottle, "sprite"), readClip(bottle, "debrisClip")});
    });
    soundBottle = readSound(attributes, "bottleSound");
}

void ColorFiller_Prefab::configure(Attributes& attributes) {
    attributes.readData("color", [this](Attributes& color) {
        colors_.push_back({readSprite(color, "sprite"), readSprite(color, "barSprite")});
    });
    exhaust = readClip(attributes, "exhaustClip");
    soundFill = readSound(attributes, "fillSound");
    soundTakeOff = readSound(attributes, "takeOffSound");
}

ColorFiller_Prefab::Look ColorFiller_Prefab::getLook(int color) const {
    // Colours count from 1, so 0 gives a look with two null pictures.
    return rowFromOne(colors_, color);
}

void CustomFruit_Prefab::configure(Attributes& attributes) {
    attributes.readData("color", [this](Attributes& color) { fruitSprites_.push_back(readSprite(color, "sprite")); });
    const SkeletalClip debris = readClip(attributes, "debrisClip");
    // The duration is held at 0 or above, whatever the clip reports.
    detonationAnimation = {debris, std::max(0.0f, debris.getDuration())};
    createSound = readSound(attributes, "addSound");
    detonateSound = readSound(attributes, "removeSound");
}

const Sprite* CustomFruit_Prefab::getSprite(int color) const {
    if (fruitSprites_.empty()) {
        return nullptr;
    }
    // Colours index the rows from 0 here, unlike the counts above. With 4 rows, colour 3 gives the
    // last one, while 7 and -1 both give row 0.
    return fruitSprites_[color >= 0 && color < std::ssize(fruitSprites_) ? color : 0];
}

FeatureSprite CustomLayerFruit_Prefab::getLayerSprite(int layers, const SkeletalClip& clip) const {
    return FeatureSprite::clipOrPicture(clip, getLayerStaticSprite(layers));
}

const SkeletalClip& CustomLayerFruit_Prefab::getHitAnimation(int layers) const {
    const Layer& layer = getLayer(layers);
    // If neither clip is valid, the result is invalid too, and getLayerSprite then takes the
    // picture.
    return layer.hitClip.isValid() ? layer.hitClip : layer.clip;
}

} // namespace zovav
