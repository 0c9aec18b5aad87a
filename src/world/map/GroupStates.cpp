/*
 * Carries map groups from one state to another and animates their objects as they come and go. A
 * change is recorded on the group and then passed down its nested state groups: a conditional
 * group that lists the state is drawn, and one that does not is hidden. Showing, hiding,
 * highlighting and darkening walk the child groups down to single objects, whose tweens run on the
 * renderer's manager. Shows and hides share one action tag and highlights have another, so either
 * can be stopped alone. Timers and editing arrows are placed over objects from here too.
 */
#include "world/map/GroupStates.h"

#include "framework/util/Easing.h"
#include "platform/Log.h"
#include "shell/skeletal/UISkeletal.h"
#include "shell/tween/UTweenManager.h"
#include "stage/widgets/SpriteWidget.h"
#include "world/map/HeuristicSorting.h"
#include "world/map/IsoTransform.h"
#include "world/map/Isometric.h"
#include "world/map/MapSpriteAnimation.h"
#include "world/map/WorldRenderer.h"
#include "world/map/WorldStateInfo.h"
#include "world/map/buildings/BuildingWidgets.h"
#include "world/map/config/MapConfig.h"

namespace zovav {
namespace {

using AnimationType = TransitionConfig::TransitionAnimationType;
using Tween = UTweenAction;

bool showsAnimated(const TransitionConfig& config) {
    return config.animationType == AnimationType::ShowAnimationOnly ||
           config.animationType == AnimationType::BothShowHideAnimation;
}

bool hidesAnimated(const TransitionConfig& config) {
    return config.animationType == AnimationType::HideAnimationOnly ||
           config.animationType == AnimationType::BothShowHideAnimation;
}

// A conditional group without a list is shown in no state.
bool listsState(const SerGroup& group, const std::string& state) {
    return group.visibleInStates && group.visibleInStates->contains(state);
}

/// The object's node, when it is drawn as one.
Node* nodeOf(const SerObject& object) {
    return object.objectTransform ? &object.objectTransform->node() : nullptr;
}

void setSpriteColor(SpriteWidget* sprite, bool isBlack) {
    if (sprite) {
        sprite->setColor(GroupStates::getBlackColor(isBlack));
    }
}

} // namespace

WorldRenderer* GroupStates::rendererOf(const SerGroup& group) {
    return WorldRenderer::of(group);
}

// Null for an object that has no parent group or whose group has no renderer; the callers then
// leave the object as it is.
UTweenManager* GroupStates::tweensOf(const SerObject& object) {
    WorldRenderer* renderer = object.parent ? rendererOf(*object.parent) : nullptr;
    return renderer ? &renderer->tweenManager() : nullptr;
}

// Changes of state

void GroupStates::transitToState(SerGroup& group, const std::string& state, const TransitionConfig& config) {
    // Asking again for the current state does nothing, so a transition under way is not restarted.
    // `currentState` already holds the final state while the transition state is showing.
    if (group.currentState == state) {
        return;
    }
    // Set before the transition starts, because the delayed step compares it to learn whether it
    // is still wanted.
    group.currentState = state;
    MapSpriteAnimation::applyState(group, state);
    performTransition(group, state, config);
}

void GroupStates::performTransition(SerGroup& group, const std::string& state, const TransitionConfig& config) {
    const std::string transitionState = SerGroup::createTransitionState(state);
    // The detour through a transition state needs both a full animation and an entry for that
    // state in the group; otherwise the change is made directly.
    if (config.type == TransitionConfig::AnimationType::FullAnimation && group.transitionStates &&
        group.transitionStates->contains(transitionState)) {
        performTransitionToTransitionState(group, state, transitionState);
        return;
    }
    // Clearing this also calls off a delayed step still waiting from an earlier change, which does
    // nothing when it finds the value empty.
    group.currentTransitionState.reset();
    performSimpleTransition(group, state, config);
}

// Works in two steps: the transition state grows in now, and after the group's delay for it the
// real state takes its place.
void GroupStates::performTransitionToTransitionState(SerGroup& group, const std::string& state,
                                                     const std::string& transitionState) {
    if (group.currentTransitionState != transitionState) {
        group.currentTransitionState = transitionState;
        TransitionConfig growIn = TransitionConfig::createDecorFullTransition();
        // Only the incoming look is animated; the old one is switched off at once.
        growIn.animationType = AnimationType::ShowAnimationOnly;
        growIn.redrawMode = TransitionConfig::RedrawMode::Redraw;
        performSimpleTransition(group, transitionState, growIn);
    }
    WorldRenderer* renderer = rendererOf(group);
    if (!renderer) {
        return;
    }
    // `at` finds its key because `performTransition` has checked that the entry exists.
    const float delay = group.transitionStates->at(transitionState);
    // The group is captured by reference, so the handle and the generation are tested before it is
    // touched: once a new world has been drawn, the reference may no longer be good.
    renderer->tweenManager().delayTime(
        delay, [handle = Handle<WorldRenderer>(renderer), generation = renderer->generation(), &group, state] {
            // A newer change may have taken over while the transition state showed, or a new world been drawn.
            if (!handle || handle->generation() != generation || group.currentState != state ||
                !group.currentTransitionState) {
                return;
            }
            // Marks the transition as over before the final state is drawn.
            group.currentTransitionState.reset();
            TransitionConfig final = TransitionConfig::createDecorSimpleTransition();
            final.redrawMode = TransitionConfig::RedrawMode::Redraw;
            performSimpleTransition(group, state, final);
        });
}

// A group that is not conditional is neither drawn nor hidden here, only passed through to its
// nested state groups. Those are visited even under a group that has just been hidden, and each
// decides by its own list.
void GroupStates::performSimpleTransition(SerGroup& group, const std::string& state, const TransitionConfig& config) {
    if (group.isConditionalGroup) {
        if (listsState(group, state)) {
            if (WorldRenderer* renderer = rendererOf(group)) {
                renderer->drawGroup(group, &config);
            }
        } else {
            hideGroup(group, config);
        }
    }
    // The list is copied: drawing a group may not change it, but a callback might redraw the world.
    const std::vector<SerGroup*> nested = group.stateGroups;
    for (SerGroup* child : nested) {
        performSimpleTransition(*child, state, config);
    }
}

void GroupStates::updateHighlight(SerGroup& group, const std::string& state, SerGroup::AdditionalEffect effect) {
    performHighlight(group, state, effect);
}

// Groups that do not list the state keep the effect they have; `hideGroup` clears it when a group
// goes.
void GroupStates::performHighlight(SerGroup& group, const std::string& state, SerGroup::AdditionalEffect effect) {
    if (group.isConditionalGroup && listsState(group, state)) {
        setHighlight(group, effect);
    }
    for (SerGroup* child : group.stateGroups) {
        performHighlight(*child, state, effect);
    }
}

// Showing and hiding one group

void GroupStates::hideGroup(SerGroup& group, const TransitionConfig& config) {
    // A group without a transform has not been drawn, so there is nothing to hide.
    if (!group.groupTransform) {
        return;
    }
    if (hidesAnimated(config)) {
        // Without the reset to normal, an object caught half-grown shrinks from the size it has
        // instead of jumping to full size first.
        stopAnimations(group, false);
        // The group's own node stays active, or the shrinking would not be seen; each object
        // switches itself off at the end.
        hideAnimation(group, &config);
    } else {
        stopAnimations(group, true);
        group.groupTransform->setActive(false);
    }
    setHighlight(group, SerGroup::AdditionalEffect::None);
}

// Expects a drawn group and does nothing for one without a transform. Groups that are not
// conditional are made active, but their objects get no show animation.
void GroupStates::ensureVisible(SerGroup& group, const TransitionConfig& config) {
    if (!group.groupTransform) {
        return;
    }
    if (showsAnimated(config)) {
        group.groupTransform->setActive(true);
        stopAnimations(group, false);
        if (group.isConditionalGroup) {
            showAnimation(group, &config);
        }
    } else {
        // The reset switches off objects that were still on their way out; for a conditional
        // group, `showImmediate` then clears their `isHiding` and turns them on again.
        stopAnimations(group, true);
        group.groupTransform->setActive(true);
        if (group.isConditionalGroup) {
            showImmediate(group);
        }
    }
}

// Over a subtree

void GroupStates::showAnimation(SerGroup& group, const TransitionConfig* config) {
    for (const auto& child : group.childGroups) {
        showAnimation(*child, config);
    }
    for (const auto& object : group.childObjects) {
        showAnimation(*object, config);
    }
}

void GroupStates::hideAnimation(SerGroup& group, const TransitionConfig* config) {
    for (const auto& child : group.childGroups) {
        hideAnimation(*child, config);
    }
    for (const auto& object : group.childObjects) {
        hideAnimation(*object, config);
    }
}

void GroupStates::showImmediate(SerGroup& group) {
    for (const auto& child : group.childGroups) {
        showImmediate(*child);
    }
    for (const auto& object : group.childObjects) {
        showImmediate(*object);
    }
}

// With `makeNormal` the objects also go back to full scale and their place on the map; without it
// they stay as the stopped tween left them.
void GroupStates::stopAnimations(SerGroup& group, bool makeNormal) {
    for (const auto& child : group.childGroups) {
        stopAnimations(*child, makeNormal);
    }
    for (const auto& object : group.childObjects) {
        stopAnimations(*object, makeNormal);
    }
}

void GroupStates::setHighlight(SerGroup& group, SerGroup::AdditionalEffect effect) {
    // The walk ends at a group that has the effect already, without looking below it, so it counts
    // on the effect having been set from the top down.
    if (group.currentEffect == effect) {
        return;
    }
    group.currentEffect = effect;
    for (const auto& child : group.childGroups) {
        setHighlight(*child, effect);
    }
    for (const auto& object : group.childObjects) {
        setHighlight(*object, effect);
    }
}

void GroupStates::setGroupBlack(SerGroup& group, bool isBlack) {
    // Stops early in the same way: a group already in the wanted shade is taken to have its whole
    // subtree in it.
    if (group.is_black == isBlack) {
        return;
    }
    group.is_black = isBlack;
    for (const auto& child : group.childGroups) {
        setGroupBlack(*child, isBlack);
    }
    for (const auto& object : group.childObjects) {
        setBlack(*object, isBlack);
    }
}

// Zero means no rule. With `blackUntilDay` 5 the group is dark on day 4 and lit on day 5; with
// `hideOnDay` 3 it is drawn on day 2 and hidden from day 3.
void GroupStates::setDayId(SerGroup& group, int day) {
    if (group.blackUntilDay != 0) {
        setGroupBlack(group, day < group.blackUntilDay);
    }
    if (group.hideOnDay != 0) {
        if (day < group.hideOnDay) {
            if (WorldRenderer* renderer = rendererOf(group)) {
                renderer->drawGroup(group);
            }
        } else {
            hideGroup(group, TransitionConfig::createDecorSimpleTransition());
        }
    }
    // Children come after their parent, so a child with a day rule of its own corrects the shade
    // that the parent's rule has just spread over it.
    for (const auto& child : group.childGroups) {
        setDayId(*child, day);
    }
}

// One object

void GroupStates::showAnimation(SerObject& object, const TransitionConfig* config) {
    Node* node = nodeOf(object);
    UTweenManager* tweens = tweensOf(object);
    if (!node || !tweens) {
        return;
    }
    const TransitionConfig simple;
    const TransitionConfig& setting = config ? *config : simple;
    // Taken back first: while it is set, `ClickAction` ignores taps and `stopAnimations` may
    // switch the object off.
    object.isHiding = false;
    node->setActive(true);
    if (setting.type == TransitionConfig::AnimationType::FullAnimation) {
        if (const SkeletalClip clip = appearClip(object); clip.isValid()) {
            playAppearClip(object, *node, clip);
            return;
        }
    }
    if (setting.style == TransitionConfig::GroupAnimationStyle::ChooseDecorPreview) {
        // A squash as it lands, and a little hop.
        tweens->runAction(
            *node, Tween::ScaleTo(0.15f, 1, 0.85f).then(Tween::Ease(Easing::EaseOutBack, Tween::ScaleTo(0.3f, 1, 1))),
            SerObject::DefaultActionTag);
        const glm::vec3 scene = Isometric::IsoToScreen(object.position);
        const glm::vec2 at{scene.x, scene.y};
        const float half = node->height() / 2;
        // With a picture 200 high, half is 100 and the object dips 6.5 units in 0.15 seconds, then
        // returns in the same time.
        tweens->runAction(*node,
                          Tween::MoveTo(0.15f, at + glm::vec2(0, half * -0.06499994f)).then(Tween::MoveTo(0.15f, at)),
                          SerObject::DefaultActionTag);
        return;
    }
    // Starts flat so that the object rises from nothing. In other redraw modes it springs from
    // whatever scale it has, which shows little if that is already full.
    if (setting.redrawMode == TransitionConfig::RedrawMode::Skip) {
        node->setScale({1, 0});
    }
    tweens->runAction(*node, Tween::Ease(Easing::EaseOutBack, Tween::ScaleTo(ShowTime, 1, 1)),
                      SerObject::DefaultActionTag);
}

// An empty clip stands for none, and the caller tests it with `isValid`. Having no appear
// animation is normal and passes silently; a file name that the configuration does not know is
// logged.
SkeletalClip GroupStates::appearClip(const SerObject& object) {
    const SerMapAnimation* appear = object.getAnimationForType(MapAnimationType::AppearAnimation);
    const MapConfig* config = MapConfig::Instance();
    if (!appear || !appear->fileName || !appear->clipName || !config) {
        return {};
    }
    const SkeletalFile* file = config->mapAnimations.getValue(appear->fileName);
    if (!file) {
        Log::error("Skeletal file is missing! ({} of {})", *appear->fileName, object.id.value_or("a map object"));
        return {};
    }
    return {.parentFile = file, .clipName = *appear->clipName};
}

void GroupStates::playAppearClip(SerObject& object, Node& node, const SkeletalClip& clip) {
    // The clip's canvas is the picture's, and it draws the picture itself while it plays.
    node.setScale({1, 1});
    // The player node is made at the first showing and reused for later ones; its size is set anew
    // each time, as the object's picture may have changed.
    if (!object.appearNode) {
        Node& made = node.addChild("NativeSkeletalRenderer");
        made.add<UISkeletal>();
        object.appearNode = &made;
    }
    Node& player = *object.appearNode;
    player.setSize(node.size());
    player.setPosition({0, 0});
    player.setActive(true);
    SpriteWidget* sprite = object.objectTransform ? object.objectTransform->sprite.get() : nullptr;
    if (sprite) {
        // Only the sprite is disabled, not the node: the player is the node's child and would
        // vanish with it.
        sprite->setEnabled(false);
    }
    // The object may be destroyed before the clip ends, so the callback holds handles and checks
    // each one.
    player.component<UISkeletal>()->lazyPlay(clip,
                                             [player = Handle<Node>(&player), sprite = Handle<SpriteWidget>(sprite)] {
                                                 if (player) {
                                                     player->setActive(false);
                                                 }
                                                 if (sprite) {
                                                     sprite->setEnabled(true);
                                                 }
                                             });
}

void GroupStates::hideAnimation(SerObject& object, const TransitionConfig* config) {
    Node* node = nodeOf(object);
    UTweenManager* tweens = tweensOf(object);
    if (!node || !tweens) {
        return;
    }
    // Set before the tween starts, so that taps are ignored during the shrinking and an
    // interruption can tell that the object was leaving.
    object.isHiding = true;
    // Any style but the default goes at once, without a tween. A null config counts as default and
    // shrinks.
    if (config && config->style != TransitionConfig::GroupAnimationStyle::Default) {
        node->setActive(false);
        return;
    }
    // Flattens the height to 0 and then deactivates the node, which would otherwise stay active
    // though too flat to see.
    tweens->runAction(
        *node,
        Tween::Ease(Easing::EaseIn, Tween::ScaleTo(HideTime, 1, 0)).then(Tween::CallFunc([node = Handle<Node>(node)] {
            if (node) {
                node->setActive(false);
            }
        })),
        SerObject::DefaultActionTag);
}

void GroupStates::showImmediate(SerObject& object) {
    if (Node* node = nodeOf(object)) {
        object.isHiding = false;
        node->setActive(true);
    }
}

// Objects that have had no tween node are left alone, as nothing can have moved them.
// `objectTransform` can be used unchecked because `nodeOf` returned a node.
void GroupStates::stopAnimations(SerObject& object, bool makeNormal) {
    Node* node = nodeOf(object);
    UTweenManager* tweens = tweensOf(object);
    if (!node || !tweens || !object.objectTransform->hasTweenNode()) {
        return;
    }
    tweens->stopAllActionsByTag(*node, SerObject::DefaultActionTag);
    // Stopping by field as well reaches tweens that other code runs on this node whatever their
    // tag, such as the squash of a tap.
    tweens->stopAllActionsByField(*node, UTweenAction::Field::Position);
    tweens->stopAllActionsByField(*node, UTweenAction::Field::Scale);
    if (makeNormal) {
        // A stopped tween leaves the node wherever it had got to, so the scale and the position
        // are both put back, the latter from the record.
        node->setScale({1, 1});
        const glm::vec3 scene = Isometric::IsoToScreen(object.position);
        node->setPosition({scene.x, scene.y});
        // A look cut short on its way out is gone, not left standing beside the one that replaced it.
        if (object.isHiding) {
            node->setActive(false);
        }
    }
}

void GroupStates::setHighlight(SerObject& object, SerGroup::AdditionalEffect effect) {
    Node* node = nodeOf(object);
    UTweenManager* tweens = tweensOf(object);
    if (!node || !tweens) {
        return;
    }
    // The old pulse goes first, or two would run on the same colour.
    tweens->stopAllActionsByTag(*node, SerObject::HighlightActionTag);
    if (effect == SerGroup::AdditionalEffect::None) {
        // The pulse can stop at any brightness, so the colour is set outright, and a dark object
        // gets its dark colour back rather than plain white.
        setSpriteColor(object.objectTransform->sprite.get(), object.is_black);
        return;
    }
    // One full pulse takes twice `HighlightTime`, up to `HighlightLevel` and back to 1, and
    // repeats until the tag is stopped.
    tweens->runAction(
        *node,
        Tween::RepeatForever(
            Tween::ColorToSprite(HighlightTime, HighlightLevel).then(Tween::ColorToSprite(HighlightTime, 1))),
        SerObject::HighlightActionTag);
}

void GroupStates::setBlack(SerObject& object, bool isBlack) {
    if (object.is_black == isBlack) {
        return;
    }
    // Recorded even when the object has no node, since taps and the end of a highlight read it
    // later.
    object.is_black = isBlack;
    if (object.objectTransform) {
        setSpriteColor(object.objectTransform->sprite.get(), isBlack);
    }
    // An object may be drawn as a piece of the baked map instead of a node of its own, so that
    // piece is coloured too where there is one.
    WorldRenderer* renderer = object.parent ? rendererOf(*object.parent) : nullptr;
    if (IsoBacking::BackingNode* piece = renderer ? renderer->bakedPiece(object) : nullptr) {
        piece->SetColor(getBlackColor(isBlack));
    }
}

// Widgets over the map

void GroupStates::showTimer(SerGroup& group, const TimerInfo& info) {
    WorldRenderer* renderer = rendererOf(group);
    // A world without a state info counts as allowing widgets; only one that forbids them, such as
    // a visited map may, goes without timers.
    if (!renderer || (renderer->worldState() && !renderer->worldState()->isWorldUIAllowed())) {
        return;
    }
    if (BuildingTimer* timer = getTimer(group, info)) {
        timer->init(info);
    }
}

void GroupStates::hideTimer(SerGroup& group) {
    if (group.timer) {
        group.timer->hideTimer();
    }
    // Forgotten after hiding, so the next `showTimer` makes a new timer instead of reviving this
    // one.
    group.timer = nullptr;
}

// Returns the group's present timer if it has one, else makes one over an anchor object. It uses
// the renderer unchecked, so the caller must have made sure there is one, as `showTimer` does.
BuildingTimer* GroupStates::getTimer(SerGroup& group, const TimerInfo& info) {
    if (group.timer) {
        return group.timer.get();
    }
    WorldRenderer* renderer = rendererOf(group);
    SerObject* anchor = group.getFirstObject(true);
    if (!anchor) {
        anchor = group.getFirstObject(false);
    }
    // The task may name the object that its timer stands over, where the group's first would be misleading.
    if (info.task) {
        for (const SerTaskAction& action : info.task->actions) {
            if (action.actionType() == TaskActionType::ChangeStateWithTimer) {
                // An empty id, or one that matches no object, keeps the anchor found above.
                if (SerObject* named = action.isoId().empty() ? nullptr : renderer->getIsoById(action.isoId())) {
                    anchor = named;
                }
                // Only the first action that changes state with a timer counts, even if it names
                // no object.
                break;
            }
        }
    }
    if (!anchor) {
        return nullptr;
    }
    BuildingTimer* timer = renderer->createTimer();
    if (timer) {
        // Placed before `standAt`, which is given the position that this sets.
        placeOver(timer->node(), anchor->position, anchor->size);
        timer->standAt(timer->node().position(), renderer->panelsOverMap);
        group.timer = timer;
    }
    return timer;
}

void GroupStates::createEditingArrow(SerObject& object) {
    // An object has one arrow at most, and a second request leaves the first in place.
    if (object.editArrow || !object.objectTransform || !object.parent) {
        return;
    }
    WorldRenderer* renderer = rendererOf(*object.parent);
    if (EditingArrow* arrow = renderer ? renderer->createEditingArrow() : nullptr) {
        // Takes position and size from the transform on the map, where a timer takes them from the
        // object's record.
        placeOver(arrow->node(), object.objectTransform->Position(), object.objectTransform->Size());
        object.editArrow = arrow;
    }
}

void GroupStates::removeEditingArrow(SerObject& object) {
    if (object.editArrow) {
        object.editArrow->node().destroy();
    }
    // Cleared so that a later `createEditingArrow` can make a new one.
    object.editArrow = nullptr;
}

void GroupStates::placeOver(Node& widget, glm::vec3 position, glm::vec3 size) {
    // Raises the point by four fifths of the object's height before projecting it: an object 5
    // high gets its widget 4 above its base.
    const glm::vec3 scene = Isometric::IsoToScreen(position + glm::vec3(0, 1, 0) * (size.y * 0.8f));
    widget.setPosition({scene.x, scene.y});
    // Over the object that it names rather than behind whatever stands in front of it.
    widget.setDepth(HeuristicSorting::toNodeDepth(scene.z - 10));
    // The widget's picture is drawn to the map's scale, as its objects' are.
    widget.setScale(1 / Isometric::SpriteUnitsPerSceneUnit);
}

} // namespace zovav
