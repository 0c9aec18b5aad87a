/*
 * Turns state changes that move or make pieces into tweens on board sprites. Each plug-in listens
 * to its kind's zone and tag, and plays nothing for a change that lacks the argument it expects.
 * Creators send a temporary sprite through one shared flight, while climbers move sprites that are
 * already on the board. The listeners hold `this`, so a plug-in must live as long as the router
 * keeps them.
 */
#include "match3/presentation/features/MoveAnimations.h"

#include "match3/engine/plan/FeatureRecords.h"
#include "match3/engine/plan/StateChange.h"
#include "match3/features/layers/Creators.h"
#include "match3/features/layers/FilledCaseLayerFeature.h"
#include "match3/features/movers/MoveDownFeature.h"
#include "match3/presentation/BasicAnimation.h"
#include "match3/presentation/features/FeaturePrefabs.h"
#include "platform/Log.h"
#include "shell/tween/UTweenManager.h"

namespace zovav {
namespace {

using Tween = UTweenAction;

constexpr float kSwellInFlight = 1.3f;
constexpr float kMaxSwellTime = 0.2f;
constexpr float kClimbTime = ClimberFeature::AnimationDuration * StateChange::FrameTime;

} // namespace

void CreatorAnimation::registerStateListeners(StateRouter& router) {
    router.registerNewStateListener(kind_.stateZone, kind_.stateFlyTag,
                                    [this](const StateChange& change) { onFly(change); });
}

// Swell, wait and shrink add up to `duration`, so the sprite is back at `scale` just as the
// parallel move ends and removes it. A swell takes at most 0.475 of the flight, which keeps the
// wait above zero: a duration of 1 gives 0.2 + 0.6 + 0.2, one of 0.2 gives 0.095 + 0.01 + 0.095.
void CreatorAnimation::fly(TableSprite& sprite, Point to, float duration, float scale) {
    const float swellTime = std::min(duration * 0.5f * 0.95f, kMaxSwellTime);
    Node& node = sprite.node();
    node.setScale(0);
    tween().runAction(node, Tween::Ease(Easing::EaseIn, Tween::ScaleTo(swellTime, scale * kSwellInFlight))
                                .then(Tween::DelayTime(duration - 2 * swellTime))
                                .then(Tween::Ease(Easing::EaseOut, Tween::ScaleTo(swellTime, scale))));
    tween().runAction(node, Tween::MoveTo(duration, parent().pointToPoint(to)).then(Tween::RemoveFromParent()));
}

void LayerCreator_BasicAnimationExtension::init() {
    flyIcon_ = parent().getExtensionPrefab<Creator_Prefab>(kind().featureName).flyIcon;
}

void LayerCreator_BasicAnimationExtension::onFly(const StateChange& change) {
    if (const auto* task = change.argumentAs<LayerCreator_Task>()) {
        TableSprite& icon = parent().createForTable(flyIcon_, ZOrder::EffectsLayer, DrawZone::ScoreZone);
        // fly() is given only the destination, so the icon must stand at the source before it
        // starts.
        parent().placeParticle(parent().pointToPoint(task->from), icon);
        fly(icon, task->to, change.durationTime(), BasicAnimation::FRUITS_SIZE_MULTIPLIER);
    }
}

void FruitCreator_BasicAnimation::onFly(const StateChange& change) {
    const auto* task = change.argumentAs<FruitCreator_Task>();
    if (TableSprite* sprite =
            task ? parent().createFruit(task->flyingFruit, task->from, DrawZone::ScoreZone) : nullptr) {
        parent().releaseTableSprite(task->flyingFruit.id);
        fly(*sprite, task->to, change.durationTime(), 1);
    }
}

void ClimberAnimationExtension::registerStateListeners(StateRouter& router) {
    router.registerNewStateListener(kind_.zone, kind_.tag, [this](const StateChange& change) {
        if (const auto* info = change.argumentAs<ClimberMoveInfo>()) {
            climb(*info);
        } else {
            Log::error("No ClimberMoveInfo");
        }
    });
}

void ClimberAnimationExtension::climb(const ClimberMoveInfo& info) {
    // Each climber takes the cell freed before it, and the swapped fruit takes the last one. With
    // the fruit in row 2 and climbers in rows 3 and 4, the moves are 3 to 2, 4 to 3 and 2 to 4, so
    // the list must start with the climber next to the fruit.
    Point vacated = info.swappedFruit.point;
    for (const FruitPoint& climber : info.climbers) {
        // A climber without a sprite ends the chain: those before it are already moving, the rest
        // and the swapped fruit stay.
        if (!moveFruit(climber.fruit, std::exchange(vacated, climber.point))) {
            return;
        }
    }
    TableSprite* swapped = moveFruit(info.swappedFruit.fruit, vacated);
    // A fruit still raised by an earlier climb is left out, or the raised depth would be saved as
    // the one to restore.
    if (swapped && swapped->depth() != ZOrder::ClimberSwapFruit) {
        // On a timer of its own, because a fall may cut the move short.
        tween().delayTime(kClimbTime,
                          owned(swapped, [swapped, depth = swapped->depth()] { swapped->setDepth(depth); }));
        swapped->setDepth(ZOrder::ClimberSwapFruit);
    }
}

TableSprite* ClimberAnimationExtension::moveFruit(const Fruit& fruit, Point to) {
    TableSprite* sprite = parent().getTableSprite(fruit.id);
    if (!sprite) {
        Log::error("TableSprite not found.");
        return nullptr;
    }
    // A move still running would compete with the new one for the position.
    tween().stopAllActionsByField(sprite->node(), Tween::Field::Position);
    tween().runAction(sprite->node(), Tween::MoveTo(kClimbTime, parent().pointToPoint(to)));
    return sprite;
}

void FilledCaseLayer_AnimationExtension::registerStateListeners(StateRouter& router) {
    constexpr float kSpring = 0.35f;
    router.registerNewStateListener(kind_.stateZone, kind_.stateTag, [this](const StateChange& change) {
        const int* fruitId = change.argumentAs<int>();
        // The listener gets every state of the tag, so all but the one that creates a fruit are
        // turned away here.
        if (change.newState != kind_.filledCaseCreateFruitState || !fruitId || *fruitId <= 0) {
            return;
        }
        const Fruit fruit = kind_.createFilledCaseFruit(*fruitId);
        if (TableSprite* sprite = parent().createFruit(fruit, change.point, DrawZone::FruitZone)) {
            sprite->bounce(kSpring);
        }
    });
}

} // namespace zovav
