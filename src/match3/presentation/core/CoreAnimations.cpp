/*
 * Plays the level's common events as tweens on sprites: score coins, special fruits dropped from
 * above, end-of-level beams, the shuffle and collected aims. Each plug-in listens to the tag given
 * to its constructor, and its onAction picks the effect by the type of the change's argument, by
 * the new state, or by both. Places are worked out in the local coordinates of a draw zone, with
 * cells converted by pointToPoint. The game status is changed from here too, so the moment when a
 * counter moves depends on these animations: points and aims count on arrival, moves at launch.
 */
#include "match3/presentation/core/CoreAnimations.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "framework/util/Random.h"
#include "match3/engine/level/GameStatus.h"
#include "match3/engine/plan/AimRecords.h"
#include "match3/engine/plan/CoreStates.h"
#include "match3/presentation/AimPanelProtocol.h"
#include "match3/presentation/BasicAnimation.h"
#include "match3/presentation/assets/CoreVevidOrare3Prefab.h"
#include "shell/resources/GlobalIconStorage.h"
#include "shell/resources/SoundManager.h"
#include "shell/tween/UTweenManager.h"
#include "stage/Stage.h"
#include "stage/draw/Sprite.h"
#include "stage/templates/Templates.h"

namespace zovav {
namespace {

using Tween = UTweenAction;

constexpr glm::vec2 kInitialCoinSize{30, 32};
/// How far inside the screen a coin's arc must bend.
constexpr glm::vec2 kCoinMargin{150, 128};
/// In cells.
constexpr float kCoinArcReach = 3;
// In cells, because it is added to the point before pointToPoint converts it.
constexpr float kPlacedFruitHeight = 12;

// In zone units, like the coin sizes. The distance derived from it is 1.3 * 175 = 227.5.
constexpr float BEAM_SIZE = 175;
/// How far from its anchor a beam starts.
constexpr float REAL_BEAM_SIZE = 1.3f * BEAM_SIZE;

// Seconds for the whole shuffle. The flights, the return to the old depth and the fading of the
// title all take their time from it, so they stay in step.
constexpr float kShuffleDuration = 1;
constexpr float kShuffleTitleCells = 4;

} // namespace

// Must run before the first change arrives, since assets() dereferences the pointer without a
// check.
void CoreAnimation::init() {
    assets_ = &parent().getExtensionPrefab<CoreVevidOrare3Prefab>(CoreVevidOrare3Prefab::kName);
}

void CoreAnimation::registerStateListeners(StateRouter& router) {
    router.registerNewStateListener(CoreStates::Zone, tag_, [this](const StateChange& change) { onAction(change); });
}

// The fallback is relative to the zone's rectangle: halfway across, and a quarter of its height
// beyond the edge.
glm::vec2 CoreAnimation::locate(const Handle<Node>& anchor) const {
    const Node& zone = parent().getZone(DrawZone::ScoreZone);
    return anchor ? zone.toLocal(anchor->worldPosition()) : zone.rect().at({0.5f, 1.25f});
}

ScoreAnimation::ScoreAnimation() : CoreAnimation(CoreStateTags::Score) {}

// The new state is not looked at; the argument's type alone decides. A coin starts from the point
// in its own record, a dropped fruit aims at the point of the change.
void ScoreAnimation::onAction(const StateChange& change) {
    if (const auto* score = change.argumentAs<ScorePoint>()) {
        showScoreFly(*score, change.durationTime());
    } else if (const auto* placement = change.argumentAs<PlacementInfo>()) {
        showFruitFly(*placement, change.point, change.durationTime());
    }
}

void ScoreAnimation::showScoreFly(const ScorePoint& score, float duration) {
    const glm::vec2 start = parent().pointToPoint(score.point);
    TableSprite& coin = parent().createSpriteOptimised(assets().coinsRotation, DrawZone::ScoreZone, ZOrder::ScoreLayer);
    coin.setSize(kInitialCoinSize.x, kInitialCoinSize.y);
    coin.node().setPosition(start);
    coin.playForever();

    // Runs beside the flight for the same time, so the 30 by 32 coin has grown to 60 by 64 when it
    // reaches the counter.
    tween().runAction(coin.node(), Tween::ScaleTo(duration, 2));
    // The points are added on arrival, and before the removal, because a chain ends with its node.
    // The gain is copied into the callback, as the record is only borrowed for this call.
    tween().runAction(coin.node(),
                      Tween::MoveToBezier(duration, findCoinsDirectionPoint(start), locate(parent().scorePos))
                          .then(Tween::CallFunc([this, gain = score.score] { parent().gameStatus().addScore(gain); }))
                          .then(Tween::RemoveFromParent()));
}

// Gives the control point that bends a coin's path. It tries a point three cells away in each
// direction and picks at random among those inside the margins. With cells of 70, a start of (100,
// 200) and an allowed area from (-250, -172) to (250, 172), only (100, -10) and (-110, -10)
// remain.
glm::vec2 ScoreAnimation::findCoinsDirectionPoint(glm::vec2 start) const {
    // The order matters at the end: the last entry, straight left, is what a coin gets when no
    // direction fits.
    constexpr glm::vec2 kDirections[] = {{-1, 1}, {0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}};
    const Node& zone = parent().getZone(DrawZone::ScoreZone);
    const Rect screen = Stage::Instance().root().rect();
    // The corners are converted first, so that the margins and the candidates are all in the score
    // zone's units.
    const Rect allowed{zone.toLocal(screen.min) + kCoinMargin, zone.toLocal(screen.max) - kCoinMargin};

    // Declared outside the loop so that the last one tried is still there for the fallback.
    glm::vec2 candidate;
    std::vector<glm::vec2> inside;
    for (const glm::vec2 direction : kDirections) {
        candidate = start + direction * kCoinArcReach * parent().cellSize();
        if (allowed.contains(candidate)) {
            inside.push_back(candidate);
        }
    }
    return inside.empty() ? candidate : URandom::getArrayRandomElement(inside);
}

// The sprite made here serves the flight alone: it is removed as soon as it reaches its cell.
void ScoreAnimation::showFruitFly(const PlacementInfo& placement, Point point, float duration) {
    TableSprite* sprite = parent().createFruit(placement.flyFruit, point, DrawZone::ScoreZone);
    if (!sprite) {
        return;
    }
    parent().releaseTableSprite(placement.flyFruit.id);
    sprite->setDepth(ZOrder::FlyLayer);
    // For the cell (3, 5) the flight starts at (3, 17) and goes straight down the column.
    sprite->node().setPosition(parent().pointToPoint(point.toVector() + glm::vec2(0, kPlacedFruitHeight)));
    tween().runAction(sprite->node(),
                      Tween::MoveTo(duration, parent().pointToPoint(point)).then(Tween::RemoveFromParent()));
}

EndLevelAnimation::EndLevelAnimation() : CoreAnimation(CoreStateTags::Shine) {}

void EndLevelAnimation::onAction(const StateChange& change) {
    if (change.newState != CoreStates::ShowShine) {
        return;
    }
    // Both ends must be in score zone coordinates, since the angle is taken from their difference.
    const glm::vec2 anchor = locate(parent().beamsPos);
    const glm::vec2 target = parent().pointToPoint(change.point);
    const float angle = std::atan2(target.y - anchor.y, target.x - anchor.x);

    // The beam starts on the line from the anchor to the target. With a target straight above, the
    // angle is 90 degrees and the start is 227.5 units above the anchor.
    TableSprite& beam =
        createBeam(assets().beamOfLight, anchor + REAL_BEAM_SIZE * glm::vec2(std::cos(angle), std::sin(angle)));
    beam.node().setRotation(glm::degrees(angle));
    beam.playForever();
    // The target is captured by value, because the flash is made only when the beam arrives, long
    // after this call has returned.
    const auto showBeamsFlash = [this, target] { createBeam(assets().beamOfLightDetonation, target).playAndRemove(); };
    tween().runAction(beam.node(), Tween::MoveTo(change.durationTime(), target)
                                       .then(Tween::CallFunc(showBeamsFlash))
                                       .then(Tween::RemoveFromParent()));
    SoundManager::playEffectOnce(assets().beamCreated, 150);
    // Paid when the beam is launched, not when it lands, so the counter drops by one for each
    // ShowShine change.
    parent().gameStatus().subtractMoves(1);
}

// Leaves the playing to the caller: the flying beam loops until its chain removes it, while the
// flash plays once and removes itself.
TableSprite& EndLevelAnimation::createBeam(const SkeletalClip& clip, glm::vec2 position) {
    TableSprite& sprite = parent().createSpriteOptimised(clip, DrawZone::ScoreZone, ZOrder::ScoreLayer);
    sprite.setSize(BEAM_SIZE);
    sprite.node().setPosition(position);
    return sprite;
}

ShuffleAnimation::ShuffleAnimation() : CoreAnimation(CoreStateTags::Shuffle) {}

void ShuffleAnimation::onAction(const StateChange& change) {
    if (change.newState == CoreStates::ShuffleInfo) {
        showShuffleLabel();
    } else if (const auto* replacement = change.argumentAs<ShuffleReplacement>()) {
        onPointShuffle(*replacement);
    }
}

// Seconds from a cell to the middle or back, in proportion to the distance. The longest way is
// taken to be that from cell (0, 0), which gets half the shuffle. With the middle at (4, 4), cell
// (0, 0) takes 0.5, cell (4, 0) about 0.35 and the middle itself 0.
float ShuffleAnimation::getPointDuration(Point point) const {
    const glm::vec2 center = parent().getTableCenterPoint();
    const float maxDistance = glm::length(center);
    return maxDistance > 0 ? glm::distance(point.toVector(), center) / maxDistance * kShuffleDuration / 2 : 0;
}

// Each fruit flies to the middle, waits there and flies out, and the wait fills up the time so
// that all land together. From (0, 0) to (4, 0) with the middle at (4, 4), that is 0.5 in, about
// 0.15 of waiting and 0.35 out. The wait stays at or above zero because neither way takes more
// than half.
void ShuffleAnimation::onPointShuffle(const ShuffleReplacement& replacement) {
    TableSprite* sprite = parent().getTableSprite(replacement.fruit.id);
    if (!sprite) {
        return;
    }
    const float wayIn = getPointDuration(replacement.oldPoint);
    const float wayOut = getPointDuration(replacement.newPoint);
    const glm::vec2 center = parent().pointToPoint(parent().getTableCenterPoint());
    // Otherwise a fall that is still running would move the node at the same time as the flight.
    tween().stopAllActionsByField(sprite->node(), Tween::Field::Position);
    // It waits by a move too, so that a fall that comes early stops the whole flight.
    tween().runAction(sprite->node(), Tween::MoveTo(wayIn, center)
                                          .then(Tween::MoveTo(kShuffleDuration - wayIn - wayOut, center))
                                          .then(Tween::MoveTo(wayOut, parent().pointToPoint(replacement.newPoint))));
    // The depth is read here, before the next line raises it; in the other order the raised layer
    // would be restored. This is a timer apart from the flight, so stopping the movement does not
    // leave the fruit on the shuffle layer.
    tween().delayTime(kShuffleDuration, owned(sprite, [sprite, depth = sprite->depth()] { sprite->setDepth(depth); }));
    sprite->setDepth(ZOrder::ShuffleAnimationLayer);
    SoundManager::playEffectOnce(assets().soundShuffle, 500);
}

void ShuffleAnimation::showShuffleLabel() {
    const Sprite* picture = assets().shuffleTitle;
    if (!picture) {
        return;
    }
    TableSprite& title = parent().createSpriteOptimised(picture, DrawZone::FruitZone, ZOrder::TextLayer);
    const float width = kShuffleTitleCells * parent().cellSize();
    // Keeps the picture's proportions: with cells of 70, a picture of 400 by 100 is shown as 280
    // by 70.
    title.setSize(width, width * picture->size.y / picture->size.x);
    title.node().setPosition(parent().pointToPoint(parent().getTableCenterPoint()));
    Templates::Instance().instantiate("board-shuffle-caption", title.node());

    // Hidden until the pop-in starts from nothing.
    title.node().setScale(0);
    tween().runAction(title.node(), Tween::Ease(Easing::EaseOutBack, Tween::ScaleTo(0.25f, 1)));
    // Runs beside the pop-in: the fade starts when the fruits have landed, and the title is gone
    // after 1.2 seconds.
    tween().runAction(
        title.node(),
        Tween::DelayTime(kShuffleDuration).then(Tween::FadeToWidget(0.2f, 0)).then(Tween::RemoveFromParent()));
}

AimsAnimation::AimsAnimation() : CoreAnimation(CoreStateTags::Aims) {}

// A collected task is passed on even without animation, since it must still be counted; a custom
// one without animation has nothing to show. Changes to the panel are ignored if the level has
// none.
void AimsAnimation::onAction(const StateChange& change) {
    if (const auto* collected = change.argumentAs<AimTaskCollected>()) {
        if (change.newState == CoreStates::AimCollect && collected->task) {
            aimTaskCollected(change, *collected);
        } else if (change.newState == CoreStates::CustomAimCollect && collected->info && collected->isAnimated) {
            flyToTablePoint(change, *collected);
        }
    } else if (const auto* info = change.argumentAs<AimsTaskInfo>(); info && parent().aimPanel) {
        if (change.newState == CoreStates::AimShow && info->aimPart) {
            parent().aimPanel->showAim(info->slotId, *info->aimPart);
        } else if (change.newState == CoreStates::AimHide) {
            parent().aimPanel->hideAim(info->slotId);
        }
    }
}

void AimsAnimation::aimTaskCollected(const StateChange& change, const AimTaskCollected& collected) {
    // Copies the id and the amount, because it may run after the change is gone.
    const auto report = [this, partId = collected.task->partId, diff = collected.diff] {
        parent().gameStatus().changeTaskQuantity(partId, diff);
    };
    if (!collected.isAnimated) {
        report();
        return;
    }
    const float duration = change.durationTime();
    const AimPanelProtocol* panel = parent().aimPanel.get();
    const glm::vec2 end =
        panel ? parent().getZone(DrawZone::ScoreZone).toLocal(panel->getAimPosition(collected.task->slotId))
              : locate(nullptr);
    Node& icon = createIcon(collected.task->getIconName(), change.point).node();
    tween().runAction(icon, Tween::MoveTo(duration, end));
    // The icon keeps its size for the first 0.8 of the flight and shrinks in the rest, so it
    // vanishes just as it arrives.
    tween().runAction(
        icon,
        Tween::DelayTime(0.8f * duration).then(Tween::ScaleTo(0.2f * duration, 0)).then(Tween::RemoveFromParent()));
    // Counted by a timer of its own and not in the icon's chain, so the count does not hang on the
    // icon's life.
    tween().delayTime(duration, report);
}

// Flies to a cell of the board instead of the panel, and changes no count.
void AimsAnimation::flyToTablePoint(const StateChange& change, const AimTaskCollected& collected) {
    const CustomAimProcessorInfo& info = *collected.info;
    Node& icon = createIcon(info.aimInfo ? info.aimInfo->getIconName(info.taskTag) : "", change.point).node();
    tween().runAction(
        icon,
        Tween::MoveTo(change.durationTime(), parent().pointToPoint(info.pointTo)).then(Tween::RemoveFromParent()));
}

TableSprite& AimsAnimation::createIcon(const std::string& iconName, Point point) {
    const Sprite* picture = GlobalIconStorage::Instance().aimFlyIcons->getIcon(iconName);
    TableSprite& icon = parent().createSpriteOptimised(picture, DrawZone::ScoreZone, ZOrder::TextLayer);
    parent().placeTextureOnTableExtended(icon, parent().fruitWidth(), point.toVector());
    return icon;
}

} // namespace zovav
