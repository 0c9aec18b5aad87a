#include "match3/engine/plan/CoreStates.h"
#include "match3/engine/plan/FallDownMovement.h"
#include "match3/presentation/BasicAnimation.h"
#include "match3/presentation/assets/CoreVevidOrare3Prefab.h"
#include "match3/presentation/core/CoreAnimations.h"
#include "shell/resources/SoundManager.h"
#include "shell/tween/UTweenManager.h"

namespace zovav {
namespace {

using Tween = UTweenAction;

constexpr int MoveDownTag = 3399;
constexpr float kPortalScaleTime = FallTiming::PortalScaleTime * StateChange::FrameTime;
constexpr float kDipTime = FallTiming::FinishFallingTime * StateChange::FrameTime / 2;
/// Cells that a landing piece dips, and the fraction that it is squashed by, for each cell of its fall.
constexpr float kDipPerCell = 0.03f;
constexpr float kSquashPerCell = 0.05f;
constexpr float kMaxSquash = 0.24f;

} // namespace

FallDownAnimation::FallDownAnimation() : CoreAnimation(CoreStateTags::FallingSystem) {}

void FallDownAnimation::onAction(const StateChange& change) {
    const auto* movement = change.argumentAs<FallDownMovement>();
    if (!movement) {
        return;
    }
    TableSprite* sprite = movement->isNewFruit ? createNewFruit(*movement, change.point)
                                               : parent().getTableSprite(movement->moveFruit.id);
    if (!sprite) {
        return;
    }
    // On a slow machine the last fall may not have ended yet.
    tween().stopAllActionsByField(sprite->node(), Tween::Field::Position);
    if (inPortal_.contains(movement->moveFruit.id)) {
        growIn(*sprite);
    }
    Tween chain;
    for (int index = 0; index < std::ssize(movement->segments); ++index) {
        chain.add(planSegmentAnimation(index, *movement, *sprite));
    }
    tween().runAction(sprite->node(), std::move(chain));
}

TableSprite* FallDownAnimation::createNewFruit(const FallDownMovement& movement, Point spawnCell) {
    // The board is laid out as the opening plan leaves it, so what that plan drops in has its sprite already.
    TableSprite* sprite = parent().store().find(movement.moveFruit.id);
    if (sprite) {
        sprite->node().setPosition(parent().pointToPoint(movement.startPoint));
    } else {
        sprite = parent().createFruit(movement.moveFruit, movement.startPoint);
    }
    if (sprite) {
        const float overhang = (sprite->node().height() - parent().cellSize()) / 2;
        // One unit more, so that a piece at rest in the top cell is whole for certain.
        sprite->enterFrom(static_cast<float>(spawnCell.y) * parent().cellSize() + overhang + 1);
    }
    return sprite;
}

Tween FallDownAnimation::planSegmentAnimation(int index, const FallDownMovement& movement, TableSprite& sprite) {
    const PointList& points = movement.segments[index];
    const bool intoPortal = movement.portalSegment.contains(index);
    const bool fromPortal = movement.portalSegment.contains(index - 1);
    const float duration = static_cast<float>(movement.segmentsTiming[index].duration()) * StateChange::FrameTime;
    const glm::vec2 offset = movement.moveFruit.multiFruitParts.value_or(MultiFruitParts()).moveFruitRelative;
    const auto place = [&](Point point, float raise) {
        return parent().pointToPoint(point.toVector() + offset + glm::vec2(0, raise));
    };

    // The calls below run only while the sprite lives: a chain ends with its node.
    Tween chain;
    if ((fromPortal || movement.smoothlyAppearing) && points.size() > 1) {
        chain.add(Tween::CallFunc([this, &sprite, start = place(points[1], 0.5f)] {
            sprite.node().setPosition(start);
            sprite.node().setScale(0);
            growIn(sprite);
        }));
    }
    if (intoPortal) {
        chain.add(Tween::CallFunc([this, &sprite, duration] { shrinkIntoPortal(sprite, duration); }));
    }
    const glm::vec2 target = place(points.back(), intoPortal ? -0.5f : 0);
    chain.add(Tween::Ease(Easing::EaseIn, Tween::MoveTo(duration, target)));
    chain.add(Tween::CallFunc([this] { SoundManager::playEffectOnce(assets().soundFallHit, 200); }));

    if (index + 1 == std::ssize(movement.segments)) {
        const auto cells = static_cast<float>(points.size());
        const float squash = std::min(kSquashPerCell * cells, kMaxSquash);
        chain.add(Tween::CallFunc([&sprite, squash] { sprite.bounce(squash); }));
        chain.add(Tween::Ease(Easing::EaseOut, Tween::MoveTo(kDipTime, place(points.back(), -kDipPerCell * cells))));
        chain.add(Tween::Ease(Easing::EaseIn, Tween::MoveTo(kDipTime, target)));
    }
    return chain;
}

void FallDownAnimation::shrinkIntoPortal(TableSprite& sprite, float arrival) {
    inPortal_.insert(sprite.fruit->id);
    const auto shrink = [this, &sprite] {
        tween().stopAllActionsByField(sprite.node(), Tween::Field::Scale);
        tween().runAction(sprite.node(), Tween::ScaleTo(kPortalScaleTime, 0));
    };
    const float wait = std::max(0.0f, arrival - kPortalScaleTime);
    tween().runAction(sprite.node(), Tween::DelayTime(wait).then(Tween::CallFunc(shrink)), MoveDownTag);
}

void FallDownAnimation::growIn(TableSprite& sprite) {
    // A shrink that is still waiting would otherwise leave the piece invisible.
    inPortal_.erase(sprite.fruit->id);
    tween().stopAllActionsByTag(sprite.node(), MoveDownTag);
    tween().stopAllActionsByField(sprite.node(), Tween::Field::Scale);
    tween().runAction(sprite.node(), Tween::ScaleTo(kPortalScaleTime, 1));
}

} // namespace zovav
