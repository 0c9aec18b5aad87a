/*
 * Turns each planned detonation change into sprites, tweens and sounds. One listener receives
 * every change of the tag and a table picks the handlers by state; a handler reads the change's
 * argument, usually takes the piece's sprite out of the parent's keeping, and then has to see to
 * its removal, mostly through a delayed tween. Two pieces of state outlive a single change: the
 * list of blasts still playing, which thins out crowded explosions, and the tractor flag, which
 * the line booster sets and the next cross-shaped line detonation uses up. The booster's change
 * therefore has to arrive before that detonation.
 */
#include "match3/presentation/standard/DefaultFruitDetonationAnimation.h"

#include <glm/geometric.hpp>

#include "match3/engine/board/Table.h"
#include "match3/engine/plan/CoreStates.h"
#include "match3/presentation/BasicAnimation.h"
#include "match3/presentation/assets/FruitSprites.h"
#include "match3/presentation/effects/IdleEffects.h"
#include "match3/presentation/effects/SuperFruitRay.h"
#include "shell/resources/SoundManager.h"
#include "shell/tween/UTweenManager.h"

namespace zovav {
namespace {

using Tween = UTweenAction;
using States = DefaultFruitStates;
using Direction = StandartFruitLineDirection;

/// Milliseconds within which many detonations at once play their sound only once.
constexpr int kSoundInterval = 150;
// Sets both the length of a tractor's drive and its fade, which takes up exactly the last cell.
constexpr float kTractorSecondsPerCell = 0.13f;

/// Of the blasts that play together the first few are drawn whole, and then one in so many.
constexpr std::size_t kWholeBlasts = 2;
constexpr std::size_t kBlastsPerWholeOne = 12;

/// The change's record of any of the three kinds, or a blank one.
Default_DetonateInfo detonateInfoOf(const StateChange& change) {
    if (const auto* info = change.argumentAs<Default_DetonateInfo>()) {
        return *info;
    }
    if (const auto* info = change.argumentAs<SuperFruitDetonationInfo>()) {
        return *info;
    }
    const auto* info = change.argumentAs<LineDetonationInfo>();
    return info ? Default_DetonateInfo(*info) : Default_DetonateInfo();
}

// Empty both when the change carries another kind of argument and when its record has no point, so
// callers use it as the test for a detonation caused by a super fruit.
std::optional<Point> superFruitPointOf(const StateChange& change) {
    const auto* info = change.argumentAs<SuperFruitDetonationInfo>();
    return info ? info->superFruitPoint : std::nullopt;
}

} // namespace

void DefaultFruitDetonationAnimation::registerStateListeners(StateRouter& router) {
    router.registerNewStateListener(States::Zone, States::Tag_Detonate,
                                    [this](const StateChange& change) { onDetonate(change); });
}

void DefaultFruitDetonationAnimation::onDetonate(const StateChange& change) {
    using Self = DefaultFruitDetonationAnimation;
    // A state that is listed twice plays both, in this order.
    static constexpr std::pair<int, void (Self::*)(const StateChange&)> kPlays[] = {
        {States::DetonateNormal, &Self::detonateNormal},
        {States::PlaceBonusFruit, &Self::detonateNormal},
        {States::DetonateLine, &Self::detonateLine},
        {States::DetonateBomb, &Self::showBombCenterDetonationState},
        {States::DetonateBomb, &Self::detonateNormal},
        {States::DetonateBombLine, &Self::detonateBombLine},
        {States::MoveBombOnReplace, &Self::moveSpriteToPoint},
        {States::MoveSuperOnReplace, &Self::moveSuperOnReplace},
        {States::DetonateSuperCenter, &Self::detonateSuperCenter},
        {States::DetonateSuperSuperCenter, &Self::detonateSuperSuperCenter},
        {States::DetonateFromSuperRay, &Self::runSuperFruitRayAnimation},
        {States::DetonateFromSuperShake, &Self::runPulsatingNormalFromSuperFruitAnimation},
        {States::DetonateSuperReplace, &Self::detonateSuperReplace},
        {States::DetonateFly, &Self::runDetonateFly},
        {States::BoosterAnimation, &Self::showShowelBooster},
        {States::LineBoosterAnimation, &Self::runLineBoosterAnimation},
        {States::ChangeLineDirection, &Self::changeFruitLineDirection},
    };
    // Done for each change, even one whose state has no row in the table, and before a handler can
    // release the sprite.
    parent().combosHighlight().clearCombo(change.textureId);
    // The loop must not stop at the first match: a bomb has two rows, its blast and then the pop
    // of the piece itself.
    for (const auto& [state, play] : kPlays) {
        if (state == change.newState) {
            (this->*play)(change);
        }
    }
}

// Looking the sprite up after releasing it works because a released sprite stays findable until
// the store is swept. From here on the caller has to remove it from the board. The result can also
// be null for an id that has no sprite, so callers check it.
TableSprite* DefaultFruitDetonationAnimation::takeSprite(int fruitId) {
    if (fruitId == 0) {
        return nullptr;
    }
    parent().releaseTableSprite(fruitId);
    return parent().getTableSprite(fruitId);
}

// Tweens of the position are stopped so that a move still under way cannot pull against the one
// the caller starts next. Scale and fade tweens run on, and removal is left to the caller.
TableSprite* DefaultFruitDetonationAnimation::liftSprite(int fruitId) {
    TableSprite* sprite = takeSprite(fruitId);
    if (sprite) {
        sprite->setDepth(ZOrder::SuperFruitLayer);
        tween().stopAllActionsByField(sprite->node(), Tween::Field::Position);
    }
    return sprite;
}

// The wait is an action of its own beside the node's other tweens, so the delay has to cover the
// longest of them: when it ends the sprite goes, whatever is still playing.
void DefaultFruitDetonationAnimation::removeAfter(TableSprite& sprite, float delay) {
    tween().runAction(sprite.node(), Tween::DelayTime(delay).then(Tween::RemoveFromParent()));
}

void DefaultFruitDetonationAnimation::shakeAfter(float delay) {
    tween().delayTime(delay, [this] { parent().startLevelShaking(); });
}

// The board's height is one more than its highest row index, and a row outweighs depth by 1000. On
// a board of 9 rows the blink is drawn at 9000 plus its layer, while a sprite of row 8 gets 8000
// plus its own depth.
TableSprite& DefaultFruitDetonationAnimation::showWideBlink(const SkeletalClip& clip, Point point, bool accelerated) {
    TableSprite& blink = showBlink(clip, point, ZOrder::EffectsLayer, accelerated);
    blink.setDepthRowId(parent().table().height());
    return blink;
}

// A board full of whole blasts would paint the screen ten times over, and nearly all of it would be hidden.
void DefaultFruitDetonationAnimation::showBlast(Point point, bool accelerated) {
    // Handles of blasts that have finished are dropped first, so that the count below covers only
    // those still on the board.
    std::erase_if(playingBlasts_, [](const Handle<TableSprite>& blast) { return !blast; });
    const std::size_t others = playingBlasts_.size();
    // The new blast is not counted yet. With 0 or 1 others it is whole, with 2 to 11 it is
    // crowded, with 12 it is whole again, and so on at 24 and 36.
    const bool isWhole = others < kWholeBlasts || others % kBlastsPerWholeOne == 0;
    const SkeletalClip& clip = isWhole ? assets().bombDetonation : assets().crowdedBombDetonation;
    playingBlasts_.emplace_back(&showWideBlink(clip, point, accelerated));
}

// Serves plain pops, bonus placement and the second half of a bomb. A piece hit by a super fruit
// ends between two special clips, any other bursts and shrinks; both ways schedule the sprite's
// removal.
void DefaultFruitDetonationAnimation::detonateNormal(const StateChange& change) {
    const Default_DetonateInfo info = detonateInfoOf(change);
    if (TableSprite* sprite = takeSprite(change.textureId)) {
        playNormalFruitDetonateSound(*sprite, info);
        if (superFruitPointOf(change)) {
            runDisappearNormalFromSuperFruitAnimation(*sprite, change.point);
        } else {
            playNormalFruitDetonateAnimation(*sprite, change.point);
            runHideAnimation(*sprite);
        }
    }
    // Independent of the old sprite: the new piece appears even if there was nothing left to take
    // away.
    if (info.replacementFruit) {
        showFruit(*info.replacementFruit, change.point);
        SoundManager::playEffectOnce(parent().getCreationSound(*info.replacementFruit), 200);
    }
}

void DefaultFruitDetonationAnimation::playNormalFruitDetonateSound(const TableSprite& sprite,
                                                                   const Default_DetonateInfo& info) {
    // Index 0 falls through to the fruit's own sound, as does an index past the end. With 5 pop
    // sounds, the ids 1 to 4 pick from the list. The signed size keeps the comparison free of
    // mixed signs.
    if (info.normalSoundId > 0 && info.normalSoundId < std::ssize(assets().soundPop)) {
        SoundManager::playEffectOnce(assets().soundPop[info.normalSoundId], 100);
    } else if (sprite.fruit) {
        SoundManager::playEffectOnce(parent().getDetonationSound(*sprite.fruit), 350);
    }
}

void DefaultFruitDetonationAnimation::playNormalFruitDetonateAnimation(const TableSprite& sprite, Point point) {
    if (!sprite.fruit) {
        return;
    }
    // A clip supplied through the parent wins. Only a normal fruit falls back to the particles of
    // its colour; a special one without a valid clip shows no burst.
    SkeletalClip clip = parent().getDetonationClip(*sprite.fruit);
    if (!clip.isValid() && sprite.fruit->isNormal()) {
        clip = assets().getFruitColorSprites(*sprite.fruit).particleDetonation;
        // Mirrored on every other cell, so that a group does not burst as a row of copies.
        showBlink(clip, point, ZOrder::EffectsLayer).node().setScale({(point.x + point.y) % 2 == 0 ? 1 : -1, 1});
    } else if (clip.isValid()) {
        showBlink(clip, point, ZOrder::EffectsLayer);
    }
}

// Looks the sprite up without releasing it. What flies is a copy with the same look and size, so
// the original stays where it is for its own state change.
void DefaultFruitDetonationAnimation::runDetonateFly(const StateChange& change) {
    const TableSprite* original = parent().getTableSprite(change.textureId);
    if (!original) {
        return;
    }
    const glm::vec2 start = parent().pointToPoint(change.point);
    const glm::vec2 end = parent().pointToPoint(change.clickPoint);
    const float duration = change.durationTime();
    // The flight first backs away from the target by a fifth of the distance, then rushes in. From
    // x = 100 to x = 200 in 0.5 s it moves back to 80 within 0.2 s and reaches 200 in the
    // remaining 0.3 s.
    const Tween flight = Tween::Ease(Easing::EaseOut, Tween::MoveTo(0.4f * duration, start + 0.2f * (start - end)))
                             .then(Tween::Ease(Easing::EaseIn, Tween::MoveTo(0.6f * duration, end)))
                             .then(Tween::RemoveFromParent());

    TableSprite& copy = parent().createForTable(original->spriteName(), ZOrder::FlyFruitLayer);
    copy.node().setSize(original->node().size());
    TableSprite& shine = parent().createForTable(assets().detonationShine, ZOrder::ShineUnderFlyLayer);
    shine.playForever();
    // The copy and its shine get the same start, flight and scaling, which keeps the two together.
    // The flight ends by removing the sprite, so the scaling, which lasts just as long, needs no
    // removal of its own.
    for (TableSprite* sprite : {&copy, &shine}) {
        sprite->node().setPosition(start);
        // The whole group shares the top row, so that no shine covers a cube that flies beside it.
        sprite->setDepthRowId(parent().table().height());
        tween().runAction(sprite->node(), flight);
        tween().runAction(sprite->node(), Tween::Ease(Easing::EaseInBack, Tween::ScaleTo(duration, 0.45f)));
    }
}

// The piece is named by the fruit in the argument, not by the change's own id, and its sprite is
// not released. The stored fruit is updated even when the picture stays, since later sounds and
// clips are chosen from it.
void DefaultFruitDetonationAnimation::changeFruitLineDirection(const StateChange& change) {
    const auto* info = change.argumentAs<Default_ChangeLineDirectionInfo>();
    if (TableSprite* sprite = info ? parent().getTableSprite(info->fruit.id) : nullptr) {
        sprite->fruit = info->fruit;
        // Other pieces of the group's colour are marked too, but only cubes have a picture for it.
        if (info->fruit.isNormal()) {
            sprite->setSpriteName(assets().getFruitSpriteName(info->fruit));
        }
    }
}

// The piece is stretched and removed first, in every case; only the effect over the board depends
// on the flags. A change without the argument plays with a blank record.
void DefaultFruitDetonationAnimation::detonateLine(const StateChange& change) {
    const auto* argument = change.argumentAs<LineDetonationInfo>();
    const LineDetonationInfo info = argument ? *argument : LineDetonationInfo();
    stretchLineFruit(change.textureId, info.lineDirection);

    const bool isCross = info.lineDirection == Direction::Both && !info.shouldPlayLineBombBlink;
    const bool accelerated = change.isAccelerationMode && !isCross && !info.shouldPlayLineBombBlink;
    // The test for a cross comes first, so that a plain rocket going off in between does not use
    // up the flag. The early return leaves out the stripes, the shake and the stripe sound, for
    // the booster has already played a sound of its own.
    if (isCross && std::exchange(isTractorSweepDue_, false)) {
        showWideBlink(assets().tractorFurrows, change.point);
        return;
    }
    // Two separate tests instead of an else, because a cross has to pass both and draw both
    // stripes.
    if (info.lineDirection != Direction::Horizontal) {
        showWideBlink(assets().stripedDetonationVertical, change.point, accelerated);
    }
    if (info.lineDirection == Direction::Horizontal || isCross) {
        showWideBlink(assets().stripedDetonationHorizontal, change.point, accelerated);
    }
    if (info.shouldPlayLineBombCenter) {
        parent().startLevelShaking();
    }
    SoundManager::playEffectOnce(assets().soundDetonateStripes, kSoundInterval);
}

// Id 0 means that there is no piece and stays silent, while an unknown id is logged. The stretch
// takes 0.3 s and the fade 0.32 s, so removing the sprite at the end of the fade cuts off neither.
// Running scale tweens are stopped first, or they would fight the stretch.
void DefaultFruitDetonationAnimation::stretchLineFruit(int fruitId, int direction) {
    constexpr float kStretch = 1.65f;
    constexpr float kFadeTime = 0.32f;
    TableSprite* sprite = takeSprite(fruitId);
    if (!sprite) {
        if (fruitId != 0) {
            Log::warning("attempt to get non existing fruit");
        }
        return;
    }
    const glm::vec2 scale = direction == Direction::Horizontal ? glm::vec2(kStretch, 1) : glm::vec2(1, kStretch);
    tween().stopAllActionsByField(sprite->node(), Tween::Field::Scale);
    tween().runAction(sprite->node(), Tween::Ease(Easing::EaseInBack, Tween::ScaleTo(0.3f, scale.x, scale.y)));
    tween().runAction(sprite->node(), Tween::FadeToWidget(kFadeTime, 0));
    removeAfter(*sprite, kFadeTime);
}

void DefaultFruitDetonationAnimation::showBombCenterDetonationState(const StateChange& change) {
    // A radius above 1 gets the big clip, and the board shakes once the change's duration has
    // passed. Smaller bombs go through the thinning of blasts, as many of them can explode
    // together.
    if (detonateInfoOf(change).bombRadius > 1) {
        showBlink(assets().bombBombDetonation, change.point, ZOrder::SuperFruitLayer);
        shakeAfter(change.durationTime());
        SoundManager::playEffectOnce(assets().soundDetonateBombBomb, kSoundInterval);
    } else {
        showBlast(change.point, change.isAccelerationMode);
        SoundManager::playEffectOnce(
            change.isAccelerationMode ? assets().soundDetonateBombFast : assets().soundDetonateBomb, kSoundInterval);
    }
}

void DefaultFruitDetonationAnimation::detonateBombLine(const StateChange& change) {
    showBlink(assets().bombLineDetonation, change.point, ZOrder::SuperFruitLayer);
    SoundManager::playEffectOnce(assets().soundDetonateBombLine, kSoundInterval);
}

// Move and removal last equally long, so the sprite vanishes as it arrives.
void DefaultFruitDetonationAnimation::moveSpriteToPoint(const StateChange& change) {
    if (TableSprite* sprite = liftSprite(change.textureId)) {
        tween().runAction(sprite->node(), Tween::MoveTo(change.durationTime(), parent().pointToPoint(change.point)));
        removeAfter(*sprite, change.durationTime());
    }
}

// Unlike in moveSpriteToPoint, no removal is scheduled here for the sprite that moves. Only the
// other piece, whose id is the change's argument, goes when the move ends.
void DefaultFruitDetonationAnimation::moveSuperOnReplace(const StateChange& change) {
    if (TableSprite* sprite = liftSprite(change.textureId)) {
        tween().runAction(sprite->node(), Tween::MoveTo(change.durationTime(), parent().pointToPoint(change.point)));
    }
    const int* otherId = change.argumentAs<int>();
    if (TableSprite* other = otherId ? takeSprite(*otherId) : nullptr) {
        // The dispatcher has cleared the highlight of the change's own piece only, so the second
        // one is cleared here.
        parent().combosHighlight().clearCombo(*otherId);
        removeAfter(*other, change.durationTime());
    }
}

void DefaultFruitDetonationAnimation::detonateSuperCenter(const StateChange& change) {
    TableSprite* sprite = takeSprite(change.textureId);
    if (!sprite) {
        return;
    }
    // The clips show the fruit from here on.
    const FruitSprites::FruitDef& looks = assets().getFruitColorSprites(sprite->fruit.value_or(Fruit()));
    sprite->removeFromTable();

    // The loop fills the time that the closing clip leaves. For a change of 2 s and a closing clip
    // of 0.5 s it runs 1.5 s; if the change is shorter than the clip, the loop time is 0 and the
    // closing clip starts without a wait.
    const float loopTime = std::max(0.0f, change.durationTime() - looks.superFruitDisappear.getDuration());
    TableSprite& loop =
        createSpriteFromClip(looks.superFruitLoop, parent().pointToPoint(change.point), ZOrder::SuperFruitLayer);
    loop.playForever();
    removeAfter(loop, std::min(loopTime, change.durationTime()));
    // The point is copied, because the callback runs after this call has returned. One layer
    // higher, the closing clip covers the loop at the handover.
    tween().delayTime(loopTime, [this, &looks, point = change.point] {
        showBlink(looks.superFruitDisappear, point, ZOrder::SuperFruitLayer + 1);
    });
    if (loopTime > 0) {
        SoundManager::playEffectOnce(assets().soundDetonateSpecialAppear, kSoundInterval);
    }
}

void DefaultFruitDetonationAnimation::runSuperFruitRayAnimation(const StateChange& change) {
    if (const std::optional<Point> source = superFruitPointOf(change)) {
        showSuperFruitRay(parent(), *source, change.point.toVector());
    }
}

// The target only trembles here and is not released, as it still has to be detonated by a later
// change.
void DefaultFruitDetonationAnimation::runPulsatingNormalFromSuperFruitAnimation(const StateChange& change) {
    if (TableSprite* sprite = superFruitPointOf(change) ? parent().getTableSprite(change.textureId) : nullptr) {
        parent().showShakingAnimationOfSomeFruits(*sprite, 0.04f, 0.08f, 0);
        // Short rays are over long before their targets go.
        TableSprite& shine = TableSprite::create(sprite->node(), assets().detonationShine, ZOrder::EffectsLayer);
        // A new sprite has no size. It also needs the target's row set by hand, because the drawn
        // depth is reckoned from a sprite's own row even when it is a child of another.
        shine.setSize(parent().cellSize());
        shine.setDepthRowId(sprite->depthRowId());
        shine.playForever();
    }
}

// One clip plays in front of the fruit and one behind it. The fruit stays between them for 0.375 s
// and then goes without a fade.
void DefaultFruitDetonationAnimation::runDisappearNormalFromSuperFruitAnimation(TableSprite& sprite, Point point) {
    showBlink(assets().superfruitDetonateNormalFruitEndFront, point, ZOrder::SuperFruitLayer);
    showBlink(assets().superfruitDetonateNormalFruitEndBack, point, ZOrder::FruitLayerBelow);
    removeAfter(sprite, 0.375f);
}

// Without a replacement the piece on the board merely starts to pulse. With one, the old sprite
// shrinks away while the new one appears in the same cell.
void DefaultFruitDetonationAnimation::detonateSuperReplace(const StateChange& change) {
    constexpr float kShakeDelay = 1.08f;
    const std::optional<Fruit> replacement = detonateInfoOf(change).replacementFruit;
    if (!replacement) {
        if (TableSprite* sprite = parent().getTableSprite(change.textureId)) {
            higlightFruit(*sprite);
        }
        return;
    }
    if (TableSprite* old = takeSprite(change.textureId)) {
        runHideAnimation(*old);
    }
    if (TableSprite* sprite = showFruit(*replacement, change.point)) {
        // The pulse stops the scaling that showFruit has just begun and goes on from the current
        // scale; a fade-in is left running.
        higlightFruit(*sprite);
        tween().delayTime(kShakeDelay, owned(sprite, [this] { parent().startLevelShaking(); }));
    }
}

void DefaultFruitDetonationAnimation::detonateSuperSuperCenter(const StateChange& change) {
    constexpr float kFlightTime = 0.25f;
    TableSprite* sprite = liftSprite(change.textureId);
    if (!sprite) {
        return;
    }
    const glm::vec2 middle = parent().contentSize() / 2.0f;
    // Captures the middle by value, since it runs when the flight ends, long after this function
    // has returned. The shake falls at 60 percent of the clip, so at 1.2 s for a clip of 2 s.
    const auto explode = [this, middle] {
        const SkeletalClip& clip = assets().superFruitDetonateTableCenter;
        createSpriteFromClip(clip, middle, ZOrder::SuperFruitLayer).playAndRemove();
        shakeAfter(0.6f * clip.getDuration());
    };
    // Lifting the sprite stopped only its position tweens; the growth to triple size needs the
    // scale free as well.
    tween().stopAllActionsByField(sprite->node(), Tween::Field::Scale);
    tween().runAction(sprite->node(), Tween::ScaleTo(kFlightTime, 3));
    tween().runAction(
        sprite->node(),
        Tween::MoveTo(kFlightTime, middle).then(Tween::CallFunc(explode)).then(Tween::RemoveFromParent()));
    SoundManager::playEffectOnce(assets().soundDetonateSpecialExplode, kSoundInterval);
}

void DefaultFruitDetonationAnimation::showShowelBooster(const StateChange& change) {
    showBlink(assets().showelBooster, change.point, ZOrder::BoosterLayer);
    SoundManager::playEffect(assets().soundShowel);
}

void DefaultFruitDetonationAnimation::runLineBoosterAnimation(const StateChange& change) {
    const Table& table = parent().table();
    const auto [x, y] = change.point;
    // The targets lie one cell outside the board. From (4, 4) on a board of 9 by 9 they are (4,
    // -1), (4, 9), (-1, 4) and (9, 4), each 5 cells away.
    for (const Point edge : {Point(x, -1), Point(x, table.height()), Point(-1, y), Point(table.width(), y)}) {
        showLineBooster(change.point, edge);
    }
    // Tells the next cross in detonateLine to show furrows instead of stripes.
    isTractorSweepDue_ = true;
    SoundManager::playEffect(assets().soundTractor);
}

void DefaultFruitDetonationAnimation::showLineBooster(Point from, Point to) {
    const float cells = glm::distance(from.toVector(), to.toVector());
    // From a cell at the rim the target beyond that rim is 1 cell away, so no tractor sets off
    // that way. It also keeps the wait before the fade above zero.
    if (cells <= 1) {
        return;
    }
    TableSprite& tractor =
        createSpriteFromClip(assets().tractorBooster, parent().pointToPoint(from), ZOrder::BoosterLayer);
    tractor.playForever();
    Node& node = tractor.node();
    // Unturned, the clip drives down the screen; the board's rows count from the bottom.
    node.setRotation(from.x > to.x ? -90.0f : from.y < to.y ? 180.0f : from.x < to.x ? 90.0f : 0.0f);
    // For 5 cells the drive takes 0.65 s; the fade waits 0.52 s and fills the last 0.13 s, so the
    // tractor is gone from sight as it leaves the board.
    const float duration = cells * kTractorSecondsPerCell;
    tween().runAction(node, Tween::MoveTo(duration, parent().pointToPoint(to)).then(Tween::RemoveFromParent()));
    tween().runAction(
        node, Tween::DelayTime(duration - kTractorSecondsPerCell).then(Tween::FadeToWidget(kTractorSecondsPerCell, 0)));
}

} // namespace zovav
