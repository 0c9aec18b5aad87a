/*
 * Adds bottles to the rack sprite that the base class draws for a layer, and plays their shaking,
 * breaking and the rays that hit them. The bottles of each rack are kept by layer id, in the order
 * of their places. That list is filled when the rack's texture is created and shortened as bottles
 * break, so changes can find a bottle by its colour alone.
 */
#include "match3/presentation/features/ColorBottles_BasicAnimationExtension.h"

#include "framework/util/Rounding.h"
#include "match3/engine/plan/FeatureRecords.h"
#include "match3/engine/plan/StateChange.h"
#include "match3/features/layers/ColorBottlesFeature.h"
#include "match3/presentation/BasicAnimation.h"
#include "match3/presentation/effects/SuperFruitRay.h"
#include "platform/Log.h"
#include "shell/tween/UTweenManager.h"

namespace zovav {

ColorBottles_BasicAnimationExtension::ColorBottles_BasicAnimationExtension(const ColorBottlesFeature& kind)
    : Layers_BasicAnimationExtension(kind), feature_(kind) {}

void ColorBottles_BasicAnimationExtension::init() {
    Layers_BasicAnimationExtension::init();
    bottlesPrefab_ = &parent().getExtensionPrefab<ColorBottles_Prefab>(feature_.featureName);
}

// The base class keeps its own listeners; this adds one for the bottles' tag.
void ColorBottles_BasicAnimationExtension::registerStateListeners(StateRouter& router) {
    Layers_BasicAnimationExtension::registerStateListeners(router);
    router.registerNewStateListener(feature_.stateZone, feature_.removeBottleStateTag,
                                    [this](const StateChange& change) { onBottleChange(change); });
}

std::optional<LayerTexture>
ColorBottles_BasicAnimationExtension::createMultiLayerTexture(Point point, const MultiLayer& piece, bool preferStatic) {
    auto record = Layers_BasicAnimationExtension::createMultiLayerTexture(point, piece, preferStatic);
    if (record) {
        createBottlesTextures(*record->texture, piece);
    }
    return record;
}

void ColorBottles_BasicAnimationExtension::createBottlesTextures(TableSprite& rackSprite, const MultiLayer& piece) {
    const ColorBottlesFeature::Rack& rack = feature_.rack;
    const auto& looks = bottlesPrefab_->bottles;
    // In a rack of one colour, the layer number picks the look and counts from 1, so it must lie
    // within the list. Otherwise each place has a look of its own, and the two lists must be
    // equally long.
    if (rack.isMonoColor() && (piece.layers < 1 || piece.layers > std::ssize(looks))) {
        Log::warning("Wrong bottle index!");
        return;
    }
    if (!rack.isMonoColor() && looks.size() != rack.bottlesPlaces.size()) {
        Log::warning("Sprites count do not equals the places count!");
        return;
    }
    const std::vector<int> colors = rack.getStartingColors(piece.layers);
    const auto width = static_cast<float>(roundToInt(ColorBottlesFeature::bottleScale * parent().cellSize()));
    for (int place = 0; place < std::ssize(colors); ++place) {
        // With one colour and layer 3, every place gets looks[2]; otherwise place 3 gets looks[3].
        const ColorBottles_Prefab::Bottle& look = looks[rack.isMonoColor() ? piece.layers - 1 : place];
        TableSprite& sprite = parent().createSpriteOptimised(look.sprite, DrawZone::FruitZone, ZOrder::JellyLayer);
        parent().placeTextureOnTableExtended(sprite, width,
                                             piece.points.front().toVector() + rack.bottlesPlaces[place]);
        parent().updateDepthRowId(sprite);
        // Makes the rack the parent of the bottle's node, which breakBottle relies on to find the
        // rack and bounce it.
        sprite.attachTo(rackSprite);
        remainingColors_[piece.id].push_back({colors[place], &sprite, &look});
    }
}

void ColorBottles_BasicAnimationExtension::onBottleChange(const StateChange& change) {
    const auto* info = change.argumentAs<ColorBottlesDetonationInfo>();
    if (!info) {
        Log::warning("Detonation info missing");
        return;
    }
    std::vector<BottleInfo>& bottles = remainingColors_[info->layerId];
    // Takes the first bottle left of that colour, so with the colours 2, 2 and 5, two removals of
    // 2 break two different bottles.
    const auto bottle = std::ranges::find(bottles, info->color, &BottleInfo::color);
    if (bottle == bottles.end() || !bottle->tableSprite) {
        return;
    }
    if (change.newState == feature_.removeBottleState) {
        // Must come before the erase, which would make the reference passed here invalid.
        breakBottle(*bottle);
        bottles.erase(bottle);
    } else if (change.newState == feature_.shakeBottleState) {
        shakeBottle(*bottle->tableSprite);
    } else if (const auto& ray = info->superFruitDetonationInfo; ray && ray->superFruitPoint) {
        // The change names only a corner of the rack; the ray goes to the bottle itself.
        const glm::vec2 position =
            parent().getZone(DrawZone::FruitZone).toLocal(bottle->tableSprite->node().worldPosition());
        // Turns zone units into cells, with whole numbers at the cell centres: with cells of 70,
        // (245, 105) becomes (3, 1).
        showSuperFruitRay(parent(), *ray->superFruitPoint, position / parent().cellSize() - 0.5f);
    }
}

// The sprite is removed last, because the effect needs its position and the bounce needs its
// parent.
void ColorBottles_BasicAnimationExtension::breakBottle(const BottleInfo& bottle) {
    constexpr float kRattle = 0.08f;
    Node& node = bottle.tableSprite->node();
    parent().playSkeletalParticleAndRemove(bottle.look->detonateAnimation,
                                           parent().getZone(DrawZone::FruitZone).toLocal(node.worldPosition()));
    playSound(bottlesPrefab_->soundBottle);
    node.parent()->component<TableSprite>()->bounce(kRattle);
    bottle.tableSprite->removeFromTable();
}

void ColorBottles_BasicAnimationExtension::shakeBottle(TableSprite& sprite) {
    using Tween = UTweenAction;
    // Swings around zero and ends there. One swing takes 0.16 seconds, so the seven take 1.12.
    const Tween wobble = Tween::RotateTo(0.04f, -7).then(Tween::RotateTo(0.08f, 7)).then(Tween::RotateTo(0.04f, 0));
    // A second shake replaces the first instead of turning the bottle along with it.
    tween().stopAllActionsByField(sprite.node(), Tween::Field::Rotation);
    tween().runAction(sprite.node(), Tween::Repeat(wobble, 7));
}

} // namespace zovav
