/*
 * Draws a piece whose gauge climbs as fruits come in, until it flies off the board. One state tag
 * carries both events: an int raises the gauge, and a TakeOffParams sends the piece away. The
 * picture sits in the layer record of one cell, and shownFruits_ keeps the gauge's count under the
 * same cell. init() has to run before pictures are made, because the look, the exhaust and the
 * sounds come from fillerPrefab_.
 */
#include "match3/presentation/features/ColorFiller_BasicAnimationExtension.h"

#include <glm/geometric.hpp>

#include "match3/engine/board/MultiLayer.h"
#include "match3/engine/plan/StateChange.h"
#include "match3/features/layers/ColorFillerFeature.h"
#include "match3/presentation/BasicAnimation.h"
#include "match3/presentation/features/FeaturePrefabs.h"
#include "shell/tween/UTweenManager.h"

namespace zovav {
namespace {

using Tween = UTweenAction;

/// The point of the piece whose cell holds its picture.
constexpr std::size_t TEXTURE_INDEX_POINT = 1;
/// From empty to full, in fruit widths.
constexpr float PROGRESS_BAR_POS_COEF = 0.61403507f;
// The rise takes this long for each new fruit, so 4 fruits take 0.2. The dip and the return after
// it take 0.15 each, whatever the number.
constexpr float MOVE_PROGRESS_BAR_BY_ONE_TIME_UP = 0.05f;
constexpr float MOVE_PROGRESS_BAR_BY_ONE_TIME_EFFECT = 0.15f;
// After a rise the gauge sinks back by this many fruits, or by fewer if fewer came in.
constexpr int kBounceFruits = 2;
constexpr float ONE_CELL_FLY_TIME = 0.13f;

} // namespace

ColorFiller_BasicAnimationExtension::ColorFiller_BasicAnimationExtension(const ColorFillerFeature& kind)
    : Layers_BasicAnimationExtension(kind), feature_(kind) {}

void ColorFiller_BasicAnimationExtension::init() {
    Layers_BasicAnimationExtension::init();
    fillerPrefab_ = &parent().getExtensionPrefab<ColorFiller_Prefab>(feature_.featureName);
}

void ColorFiller_BasicAnimationExtension::registerStateListeners(StateRouter& router) {
    // The int is the number of new fruits and not a total, since moveProgressBar adds it to what
    // the gauge shows. An argument of another type is ignored.
    router.registerNewStateListener(feature_.stateZone, feature_.stateTakeOffTag, [this](const StateChange& change) {
        if (const int* newFruits = change.argumentAs<int>()) {
            moveProgressBar(change.point, *newFruits);
        } else if (const auto* params = change.argumentAs<TakeOffParams>()) {
            takeOff(change.point, *params);
        }
    });
}

std::optional<LayerTexture> ColorFiller_BasicAnimationExtension::createMultiLayerTexture(Point point,
                                                                                         const MultiLayer& piece,
                                                                                         bool /*preferStatic*/) {
    // The second point alone holds the picture, so a piece of several cells is drawn once. The
    // size test comes first because it guards the index; a piece with fewer than two points gets
    // no picture.
    if (piece.points.size() <= TEXTURE_INDEX_POINT || point != piece.points[TEXTURE_INDEX_POINT]) {
        return std::nullopt;
    }
    // piece.layers is a code here: both the colour and the direction are read out of it.
    const ColorFiller_Prefab::Look look = fillerPrefab_->getLook(ColorFillerFeature::getColor(piece.layers));
    LayerTexture record = createRecord();
    TableSprite& filler = parent().createSpriteOptimised(look.body, record.zone, record.order);
    placeTexture(filler, getPlace(piece),
                 ColorFillerFeature::getRotationByDirection(ColorFillerFeature::getDirection(piece.layers)));
    // The gauge is kept as the effect of the body, where moveProgressBar and takeOff look for it
    // later.
    filler.effect = &createPart(filler, look.bar);
    filler.effect->node().setPosition(getProgressBarPos(0));
    record.layers = piece.layers;
    record.texture = &filler;
    return record;
}

TableSprite& ColorFiller_BasicAnimationExtension::createPart(TableSprite& filler, const FeatureSprite& look) const {
    TableSprite& part = TableSprite::create(filler.node(), look, filler.depth() - 1);
    // The part has its own depth, one below the body's, but must share the body's row so that both
    // sort together among the rows of the board.
    part.setDepthRowId(filler.depthRowId());
    part.setSize(filler.node().width());
    return part;
}

glm::vec2 ColorFiller_BasicAnimationExtension::getProgressBarPos(int fruits) const {
    // The height runs from -0.614 fruit widths when empty up to 0 when full; a half-filled gauge
    // stands at -0.307. The cap keeps extra fruits from pushing the bar past the top.
    const float level = std::min(1.0f, static_cast<float>(fruits) / ColorFillerFeature::MAX_AIM_NUMBER_TO_TAKE_OFF);
    return {0, (level - 1) * PROGRESS_BAR_POS_COEF * parent().fruitWidth()};
}

void ColorFiller_BasicAnimationExtension::moveProgressBar(Point texturePoint, int newFruits) {
    const LayerTexture* record = findRecord(texturePoint);
    if (newFruits <= 0 || !record || !record->texture || !record->texture->effect) {
        return;
    }
    // A cell without an entry starts from 0. With 5 shown and 4 new fruits, the bar rises to 9 in
    // 0.2, dips to 7 and returns to 9. The count grows at once, so fruits that arrive during the
    // move are added to the right total.
    int& shown = shownFruits_[texturePoint];
    const glm::vec2 top = getProgressBarPos(shown + newFruits);
    const glm::vec2 dip = getProgressBarPos(shown + std::max(0, newFruits - kBounceFruits));
    shown += newFruits;

    Node& bar = record->texture->effect->node();
    const float riseTime = static_cast<float>(newFruits) * MOVE_PROGRESS_BAR_BY_ONE_TIME_UP;
    // An earlier move that still runs would pull the same field towards its old target.
    tween().stopAllActionsByField(bar, Tween::Field::Position);
    tween().runAction(
        bar, Tween::Ease(Easing::EaseOut, Tween::MoveTo(riseTime, top))
                 .then(Tween::Ease(Easing::EaseIn, Tween::MoveTo(MOVE_PROGRESS_BAR_BY_ONE_TIME_EFFECT, dip)))
                 .then(Tween::Ease(Easing::EaseOut, Tween::MoveTo(MOVE_PROGRESS_BAR_BY_ONE_TIME_EFFECT, top))));
    playSound(fillerPrefab_->soundFill);
}

glm::vec2 ColorFiller_BasicAnimationExtension::getDestinationPoint(ColorFillerDirection direction,
                                                                   glm::vec2 start) const {
    // Half the width of the scaled picture. If it is 50, a flight to the south ends at y = -101,
    // and the default one at 62.5 above the top edge.
    const float halfLength = config().layerScale * parent().fruitWidth() / 2;
    const glm::vec2 board = parent().contentSize();
    switch (direction) {
        case ColorFillerDirection::South: return {start.x, -2 * halfLength - 1};
        case ColorFillerDirection::East:
            // Any nearer, and one that stands at the right edge would fly backwards.
            return {board.x + 1, start.y};
        case ColorFillerDirection::West: return {-1, start.y};
        default: return {start.x, board.y + 1.25f * halfLength};
    }
}

void ColorFiller_BasicAnimationExtension::takeOff(Point point, const TakeOffParams& params) {
    LayerTexture* record = findRecord(params.texturePoint);
    if (!record || !record->texture) {
        return;
    }
    // The cell gets a blank record at once, so later changes there no longer reach the sprite that
    // flies away. The sprite itself stays until the tween removes it from its parent.
    TableSprite& filler = *std::exchange(*record, createRecord()).texture;
    // Body and gauge are raised together, still one step apart, so that the gauge stays under the
    // body.
    filler.setDepth(ZOrder::BoosterLayer);
    if (filler.effect) {
        filler.effect->setDepth(ZOrder::BoosterLayer - 1);
    }
    createPart(filler, fillerPrefab_->exhaust).playForever();

    const glm::vec2 start = parent().pointToPoint(point);
    const glm::vec2 destination = getDestinationPoint(params.direction, start);
    // The speed is constant: 5 cells take 0.65, with the fade in the last 0.13. A flight shorter
    // than one cell fades for its whole length, which keeps the delay below from being negative.
    const float duration = glm::distance(start, destination) * ONE_CELL_FLY_TIME / parent().cellSize();
    const float fadeTime = std::min(duration, ONE_CELL_FLY_TIME);
    parent().startLevelShaking();
    playSound(fillerPrefab_->soundTakeOff);
    tween().runAction(filler.node(), Tween::MoveTo(duration, destination).then(Tween::RemoveFromParent()));
    tween().runAction(filler.node(), Tween::DelayTime(duration - fadeTime).then(Tween::FadeToWidget(fadeTime, 0)));
}

} // namespace zovav
