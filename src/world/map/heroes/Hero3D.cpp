/*
 * Runs a map character from a catalogue of named action creators, filled once on first need. A
 * request by name, from a click, a self-performed act or a caller, is checked, turned into a new
 * action and passed to runHeroAction, which cancels the current action before starting the next.
 * Running actions call back into this class to play animations, fill the hand and reset the pose.
 * The active action and the visible pose are separate state: resetActions restores the pose and
 * walk settings, while cancelActiveAction ends the action.
 */
#include "world/map/heroes/Hero3D.h"

#include "framework/core/EachSecond.h"
#include "framework/util/Random.h"
#include "platform/Log.h"
#include "shell/skeletal/Animator.h"
#include "stage/audio/AudioSource.h"
#include "stage/templates/Templates.h"
#include "world/map/IsoInput.h"
#include "world/map/IsoTransform.h"
#include "world/map/WorldRenderer.h"
#include "world/map/heroes/WorldHerosController.h"
#include "world/map/walking/WalkController.h"

#include <glm/geometric.hpp>

namespace zovav {
namespace {

/// How near the graph an object must be for a character to walk up to it.
constexpr float kReachableDistance = 1;

} // namespace

void Hero3D::onCreate() {
    loadSupportedActions();
}

// Fills the catalogue once. The flag is set before the work, so a call to hasAction or the like
// from within initSupportedActions returns here instead of recursing. A second run would also
// append the reactions and self-performed acts twice. The two built-in actions come first, so a
// derived character can replace either by registering the same name.
void Hero3D::loadSupportedActions() {
    if (std::exchange(areSupportedActionsLoaded, true)) {
        return;
    }
    action(
        std::string(Action_Reset),
        [](const HeroActionParameter&) {
            // An empty animation name makes playAnimation call resetActions, and the false makes
            // the action succeed at once rather than last until it is cancelled.
            return std::make_shared<HeroAction_PlayAnimation>(std::string(), TRANSITION_TIME_TO_DEFAULT_STATE, false);
        },
        HeroActionType::NoRequirements);
    action(
        std::string(Action_ReturnToTrack),
        [](const HeroActionParameter&) { return std::make_shared<HeroAction_ReturnToTrack>(); },
        HeroActionType::NoRequirements);
    initSupportedActions();
}

// The walker handle must be set before this call. Without it the walk-start signal is not
// connected, and poses and props are not reset when a walk begins.
void Hero3D::init(const std::string& newId) {
    loadSupportedActions();
    id_ = newId;
    EachSecond::waitSecondsInObject(this, 0.3f, [this] { onAppear(); });
    if (WalkController* walker = walkContorller.get()) {
        walker->signalOnWalkStart.add(this, [this] { onWalkStart(); });
    }
}

// Drops the current pose and prop so that they do not carry over into the walk.
// HeroAction_CustomWalkAnimation clears the flag to keep its own animation while walking, and the
// next resetActions sets it again.
void Hero3D::onWalkStart() {
    if (resetActionsOnWalkStart) {
        resetActions();
    }
}

void Hero3D::onDestroy() {
    // Whatever the character was doing ends now, and says so once.
    cancelActiveAction();
}

// A later registration under the same name replaces the earlier one.
void Hero3D::action(const std::string& actionId, HeroActionCreator fn, HeroActionType actionType) {
    supportedActions[actionId] = {std::move(fn), actionType};
}

// Names add up per kind of object and are not checked for duplicates; a name added twice is twice
// as likely to be drawn on a click.
void Hero3D::reaction(ClickActionCategory type, const std::string& actionId) {
    supportedReactions[type].push_back(actionId);
}

void Hero3D::selfPerforming(const std::string& actionId) {
    selfPerformingAction.push_back(actionId);
}

void Hero3D::dialogBatch(ClickActionCategory type, const std::string& dialogBatchId) {
    dialogBatchByReaction[type] = dialogBatchId;
}

// The pointer leads into the map, so it stays good while the entry exists, and a later dialogBatch
// for the same kind changes the text behind it.
const std::string* Hero3D::getDialogBatch(ClickActionCategory type) const {
    const auto found = dialogBatchByReaction.find(type);
    return found == dialogBatchByReaction.end() ? nullptr : &found->second;
}

ClickActionCategory Hero3D::getClickActionType(const SerObject* mapObject) {
    return mapObject && mapObject->clickAction ? mapObject->clickAction->category() : ClickActionCategory::None;
}

bool Hero3D::hasAction(std::string_view actionId) {
    loadSupportedActions();
    return supportedActions.contains(actionId);
}

std::vector<std::string> Hero3D::actionIds() {
    loadSupportedActions();
    std::vector<std::string> ids;
    for (const auto& [name, supported] : supportedActions) {
        ids.push_back(name);
    }
    return ids;
}

// Keeps at most one prop in the hand. Asking again for the prop already held returns the same
// node, so consecutive steps with one prop do not recreate it. Any other request destroys the held
// prop first, and returns null with an empty hand if the name is empty, there is no animator or
// the template cannot be made.
Node* Hero3D::addObjectToHook(const std::string& objectPrefab) {
    if (!objectPrefab.empty() && objectPrefab == activeObjectInHookSource && activeObjectInHook) {
        return activeObjectInHook.get();
    }
    if (Node* held = activeObjectInHook.get()) {
        held->destroy();
    }
    activeObjectInHook.reset();
    activeObjectInHookSource.clear();
    Animator* puppet = animator.get();
    if (objectPrefab.empty() || !puppet) {
        return nullptr;
    }
    Node* made = Templates::Instance().instantiate(objectPrefab, puppet->hook());
    // The name is stored only on success, so the same prop can be tried again after a failure.
    if (made) {
        made->setPosition({0, 0});
        made->setRotation(0);
        activeObjectInHook = made;
        activeObjectInHookSource = objectPrefab;
    }
    return made;
}

void Hero3D::playAnimation(const std::string& animationName, float transitionTime) {
    if (animationName.empty()) {
        resetActions();
        return;
    }
    Animator* puppet = animator.get();
    // Asking for the state already playing changes nothing, so a repeated pose is not restarted. A
    // character that is inactive in the tree ignores the request.
    if (!puppet || !node().isActiveInTree() || puppet->currentState() == animationName) {
        return;
    }
    if (transitionTime > 0) {
        // A fade replaces any state still waiting to start; otherwise onUpdate would play the
        // older state once the fade ended.
        hasPendingAnimation = false;
        puppet->crossFade(animationName, transitionTime);
    } else {
        startPlaying(animationName);
    }
}

// Only one state can wait, so a second call before the next start replaces the first.
void Hero3D::startPlaying(const std::string& state) {
    hasPendingAnimation = true;
    nextAnimation = state;
}

void Hero3D::onUpdate(float) {
    Animator* puppet = animator.get();
    // The wait lets a running cross-fade finish first. If a 0.1 second fade has just begun and a
    // state is requested with time 0, that state starts at the first update after the fade.
    if (hasPendingAnimation && puppet && !puppet->isBlending()) {
        hasPendingAnimation = false;
        puppet->play(nextAnimation);
    }
}

void Hero3D::resetActions() {
    Animator* puppet = animator.get();
    // An idle animator that is blending is still faded back, since the blend may be leading to a
    // pose.
    if (puppet && node().isActiveInTree() && (!puppet->isIdle() || puppet->isBlending())) {
        puppet->crossFade(puppet->defaultState(), TRANSITION_TIME_TO_DEFAULT_STATE);
    }
    // A pose that waited for a fade to end would outlast the reset.
    hasPendingAnimation = false;
    // Together with the speed and the walk-start flag below, this undoes what
    // HeroAction_CustomWalkAnimation sets; that action finishes at once and leaves its settings in
    // force until a reset.
    whenToWalk = WalkMode::WhenNotBusy;
    removeTemporarySpeed();
    addObjectToHook({});
    resetActionsOnWalkStart = true;
    if (WalkController* walker = walkContorller.get()) {
        if (AudioSource* source = walker->audioSource.get()) {
            source->stop();
            source->clip.clear();
        }
    }
    onResetActions();
}

// Checks the request and builds the action. An empty or unknown name or a missing object reports
// Failed, and a creator that yields nothing reports Canceled. In these cases the callback runs
// before the method returns and the active action goes on, because cancelling is left to
// runHeroAction.
void Hero3D::runHeroActionByName(std::string_view actionId, const HeroActionParameter& parameter,
                                 IHeroAction::Callback callback, bool debug) {
    loadSupportedActions();
    if (actionId.empty()) {
        Log::warning("Starting action which is NULL. Please fix");
        callIfSet(callback, IHeroAction::Result::Failed);
        return;
    }
    const auto found = supportedActions.find(actionId);
    if (found == supportedActions.end()) {
        Log::warning("The action {} is missing for hero {}", actionId, node().name());
        callIfSet(callback, IHeroAction::Result::Failed);
        return;
    }
    if (found->second.type == HeroActionType::WorldObjectRequired && !parameter.interactionWith) {
        Log::warning("The action {} do not have object to interact with. Hero: {}", actionId, node().name());
        callIfSet(callback, IHeroAction::Result::Failed);
        return;
    }
    HeroActionPtr made = found->second.actionCreator ? found->second.actionCreator(parameter) : nullptr;
    if (!made) {
        callIfSet(callback, IHeroAction::Result::Canceled);
        return;
    }
    if (debug) {
        made = std::make_shared<HeroAction_List>(
            std::vector<HeroActionPtr>{std::make_shared<HeroAction_Wait>(0.1f), std::move(made)});
    }
    runHeroAction(std::move(made), std::move(callback));
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the copy keeps the action alive while cancelling the last
void Hero3D::runHeroAction(HeroActionPtr action, IHeroAction::Callback callback) {
    // Comes before the null check, so passing a null action still ends the current one.
    cancelActiveAction();
    if (!action) {
        callIfSet(callback, IHeroAction::Result::Canceled);
        return;
    }
    // Stored before the start because an action may finish inside start. The callback below then
    // clears it; storing it afterwards would leave a finished action active and the character
    // busy.
    active_action = action;
    action->setTargetHero(this);
    Handle<Hero3D> self = this;
    const IHeroAction* started = action.get();
    // The callback passed on is never empty, which matters because IHeroAction::start does nothing
    // without one. The weak handle covers a character destroyed meanwhile, and the comparison
    // keeps an older action from clearing a newer one. Clearing comes before the caller's
    // callback, so that callback can start another action.
    action->start([self, started, callback = std::move(callback)](IHeroAction::Result result) {
        if (Hero3D* hero = self.get(); hero && hero->active_action.get() == started) {
            hero->active_action.reset();
        }
        callIfSet(callback, result);
    });
}

// If ending the walk makes a walking step report failure during the call, the action finishes as
// Failed and clears itself, and nothing is left to cancel below.
void Hero3D::cancelActiveAction() {
    if (WalkController* walker = walkContorller.get()) {
        walker->cancelCurrentWalking();
    }
    // Moved to a local first, so the action stays alive while it is cancelled and its callback no
    // longer finds it active.
    if (HeroActionPtr cancelled = std::move(active_action)) {
        active_action.reset();
        cancelled->cancel();
    }
}

// Picks one of the possible reactions at random. A busy character drops its pose even if no
// reaction turns out to be possible, while its active action is cancelled only when a new one
// starts. A cancelled reaction reports false without a warning.
void Hero3D::onWorldObjectClick(SerObject* obj, ClickActionCategory objectType, CallbackSuccess callback) {
    if (shouldBeIdle_) {
        callIfSet(callback, false);
        return;
    }
    if (isBusy()) {
        resetActions();
    }
    const std::vector<std::string> able = getReactionsAbleToPerform(obj, objectType);
    if (able.empty()) {
        callIfSet(callback, false);
        return;
    }
    const std::string chosen = URandom::getArrayRandomElement(able);
    // The id is copied so that the callback can log it without touching the character, which may
    // be gone by then.
    const std::string heroId = id_;
    runHeroActionByName(chosen, {obj}, [chosen, heroId, callback = std::move(callback)](IHeroAction::Result result) {
        if (result == IHeroAction::Result::Failed) {
            Log::warning("Click Action {} failed for hero {}", chosen, heroId);
        }
        callIfSet(callback, result == IHeroAction::Result::Success);
    });
}

void Hero3D::onSelfAction(std::string_view action, CallbackSuccess callback) {
    runHeroActionByName(action, {}, [callback = std::move(callback)](IHeroAction::Result result) {
        callIfSet(callback, result == IHeroAction::Result::Success);
    });
}

// The animator counts by itself, so a character left in a pose by a finished action, as after
// ProgressPhone, is still busy.
bool Hero3D::isBusy() const {
    const Animator* puppet = animator.get();
    return (puppet && !puppet->isIdle()) || active_action != nullptr;
}

bool Hero3D::isWalking() const {
    const WalkController* walker = walkContorller.get();
    return walker && walker->isWalking();
}

bool Hero3D::isStateActive(int state_id) const {
    const Animator* puppet = animator.get();
    return puppet && puppet->currentStateId() == state_id;
}

// Only tells whether a reaction is listed for the kind of object. Whether the object can be
// reached is checked by getReactionsAbleToPerform.
bool Hero3D::canReactToAction(ClickActionCategory action) {
    loadSupportedActions();
    const auto found = supportedReactions.find(action);
    return !shouldBeIdle_ && found != supportedReactions.end() && !found->second.empty();
}

std::vector<std::string> Hero3D::getSelfPerformingActions() {
    loadSupportedActions();
    return shouldBeIdle_ ? std::vector<std::string>{} : selfPerformingAction;
}

std::vector<std::string> Hero3D::getReactionsAbleToPerform(SerObject* obj, ClickActionCategory objectType) {
    loadSupportedActions();
    std::vector<std::string> free;
    std::vector<std::string> needingObject;
    const auto found = supportedReactions.find(objectType);
    if (found == supportedReactions.end()) {
        return free;
    }
    bool reachable = false;
    if (obj) {
        if (const WalkController* walker = walkContorller.get()) {
            const auto nearest = walker->getNearestPointCoordinates(*obj);
            // The limit is exclusive: an object 0.8 from the nearest graph point is reachable, one
            // at exactly 1 is not. Without an object, a walker or a graph point, only actions with
            // no requirements are returned.
            reachable = nearest && glm::distance(nearest->point, obj->position) < kReachableDistance;
        }
    }
    for (const std::string& name : found->second) {
        const auto supported = supportedActions.find(name);
        if (supported == supportedActions.end()) {
            // Reactions are stored by name and checked only here, so one without a registered
            // action is logged and left out.
            Log::warning("The action {} is missing for hero {}", name, id_);
        } else if (supported->second.type == HeroActionType::NoRequirements) {
            free.push_back(name);
        } else if (reachable) {
            needingObject.push_back(name);
        }
    }
    free.insert(free.end(), needingObject.begin(), needingObject.end());
    return free;
}

void Hero3D::setShouldBeIdle(bool value) {
    // Resets only on the change from false to true; setting the same value again does nothing.
    if (std::exchange(shouldBeIdle_, value) != value && value) {
        resetActions();
    }
}

void Hero3D::hideTemporary() {
    if (!std::exchange(isTemporaryHidden_, true)) {
        // A walker out of sight stands still, and must not hold the way points ahead of it for others.
        if (WalkController* walker = walkContorller.get()) {
            walker->cancelCurrentWalking();
        }
        // Must come before the node is deactivated, because resetActions fades to the default
        // state only while the node is active in the tree.
        resetActions();
        node().setActive(false);
    }
}

void Hero3D::cancelTemporaryHidden() {
    // Shows the node only if hideTemporary hid it, so a node deactivated in another way stays as
    // it is.
    if (std::exchange(isTemporaryHidden_, false)) {
        node().setActive(true);
    }
}

void Hero3D::setTemporarySpeed(float tempSpeed) {
    if (WalkController* walker = walkContorller.get()) {
        walker->setTemporarySpeed(tempSpeed);
    }
}

void Hero3D::showOneDialogNearMe(const SerDialog* dialog, CallbackSuccess callback) {
    WorldHerosController* heroes = controller.get();
    // The voice is a set of functions that may be unset; without one the caller gets false at
    // once.
    if (!dialog || !heroes || !heroes->speech.showNear) {
        callIfSet(callback, false);
        return;
    }
    heroes->speech.showNear(*this, *dialog, std::move(callback));
}

void Hero3D::showDialogNearMe(const std::string& dialog_id, CallbackSuccess callback) {
    WorldHerosController* heroes = controller.get();
    const std::optional<SerDialog> phrase =
        heroes && heroes->speech.pickPhrase ? heroes->speech.pickPhrase(dialog_id) : std::nullopt;
    if (!phrase) {
        callIfSet(callback, false);
        return;
    }
    // The phrase is a local, so the pointer is good only during this call.
    showOneDialogNearMe(&*phrase, std::move(callback));
}

void Hero3D::centerCameraOnMe() {
    WalkController* walker = walkContorller.get();
    IsoInput* camera = walker ? walker->input.get() : nullptr;
    // The camera is reached through the walker, so a character without a walker, an input or a
    // transform leaves the view unchanged.
    if (camera && walker->isoTr) {
        camera->centerCameraOn(*walker->isoTr, true);
    }
}

void Hero3D::rotateToFaceCamera() {
    if (WalkController* walker = walkContorller.get()) {
        walker->rotateToFaceCamera();
    }
}

} // namespace zovav
