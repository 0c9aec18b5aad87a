/*
 * Carries out what characters do as small actions that are started with a callback and report
 * Success, Failed or Canceled through finish. A list chains them by starting each child from the
 * callback of the one before, and the builders at the end assemble lists of waits, dialogs and a
 * return to idle. The target character has to be set before the start, since steps reach its
 * walker, animator and voice through it. Pending waits and walks hold their action weakly, so its
 * owner, such as the character or a list, must keep it alive until it reports.
 */
#include "world/map/heroes/HeroActions.h"

#include "framework/core/EachSecond.h"
#include "framework/util/Random.h"
#include "world/map/IsoTransform.h"
#include "world/map/heroes/Hero3D.h"
#include "world/map/heroes/WorldHerosController.h"

namespace zovav {
namespace {

constexpr float kCustomWalkFade = 0.1f;
constexpr float kPhraseFade = 0.2f;

} // namespace

// Without a callback the action does not start at all. The callback is stored before onActionStart
// because many actions finish inside it.
void IHeroAction::start(Callback callback) {
    if (!callback) {
        return;
    }
    _callback = std::move(callback);
    onActionStart();
}

// Cancelling a finished action does nothing, so its onActionCancel cannot reset a character that
// has moved on to something else.
void IHeroAction::cancel() {
    if (!is_finished) {
        onActionCancel();
    }
}

void IHeroAction::finish(Result result) {
    // Kept alive while its callback runs, which may drop the last other reference.
    const auto self = weak_from_this().lock();
    // Set before the callback, so a cancel made from inside the callback is ignored.
    is_finished = true;
    takeAndCall(_callback, result);
}

// Makes a callback for work that may outlast the action. It does not keep the action alive, and a
// result that arrives after the action is gone is dropped. The action must be owned by a shared
// pointer for the weak reference to work.
std::function<void(IHeroAction::Result)> IHeroAction::finishLater() {
    return [weak = weak_from_this()](Result result) {
        if (const auto self = weak.lock()) {
            self->finish(result);
        }
    };
}

void HeroAction_Wait::onActionStart() {
    // The scheduler's wait cannot be withdrawn, so it holds the action weakly.
    EachSecond::waitSeconds(seconds, [done = finishLater()] { done(Result::Success); });
}

// In lists such as those of appendWaitTime, the wait is what holds the previous step's pose, so
// cancelling it has to bring the character back to idle.
void HeroAction_Wait::onActionCancel() {
    if (Hero3D* hero = targetHero.get()) {
        hero->resetActions();
    }
    finish(Result::Canceled);
}

void HeroAction_PlayAnimation::onActionStart() {
    if (Hero3D* hero = targetHero.get()) {
        hero->playAnimation(animationName, transitionTime);
    }
    // A finite animation succeeds as soon as it is requested, not when it ends; how long it shows
    // is set by the wait that follows. An infinite one stays active until it is cancelled.
    if (!isInfinite) {
        finish(Result::Success);
    }
}

void HeroAction_PlayAnimation::onActionCancel() {
    if (Hero3D* hero = targetHero.get()) {
        hero->resetActions();
    }
    finish(Result::Canceled);
}

void HeroAction_PlayAnimationWithObject::onActionStart() {
    if (Hero3D* hero = targetHero.get()) {
        // The prop has to be in the hand before the base start, which may finish the action and
        // let the next step of a list run at once.
        hero->addObjectToHook(objectPrefab);
    }
    HeroAction_PlayAnimation::onActionStart();
}

void HeroAction_List::setTargetHero(Hero3D* hero) {
    IHeroAction::setTargetHero(hero);
    for (const HeroActionPtr& child : actions) {
        child->setTargetHero(hero);
    }
}

void HeroAction_List::onActionStart() {
    next_action = 0;
    runNext();
}

// Runs the child at next_action. An empty list succeeds at once, and a character that has gone
// ends the list as Canceled.
void HeroAction_List::runNext() {
    if (!targetHero) {
        finish(Result::Canceled);
        return;
    }
    if (next_action >= actions.size()) {
        finish(Result::Success);
        return;
    }
    const HeroActionPtr child = actions[next_action];
    child->setTargetHero(targetHero.get());
    // The child stores this callback and the list owns the child, so a strong reference to the
    // list would form a cycle. The finished check ignores a child that reports after the list was
    // cancelled.
    child->start([weak = weak_from_this()](Result result) {
        const auto self = std::static_pointer_cast<HeroAction_List>(weak.lock());
        if (!self || self->isFinished()) {
            return;
        }
        if (result == Result::Success) {
            // A child that finishes inside its start moves the list on within the same call. For
            // an animation, a wait of 2 seconds and another animation, the index goes from 0 to 1
            // at once and reaches 2 when the wait is over.
            ++self->next_action;
            self->runNext();
        } else {
            // Later steps are skipped, including a closing return to idle.
            self->finish(result);
        }
    });
}

void HeroAction_List::onActionCancel() {
    if (next_action >= actions.size()) {
        finish(Result::Canceled);
        return;
    }
    // Cancelling the running child normally ends the list through the callback set in runNext.
    const HeroActionPtr child = actions[next_action];
    if (!child->isFinished()) {
        child->cancel();
    }
    // A child that had already reported leaves nobody to end the list.
    finish(Result::Canceled);
}

void HeroAction_DialogBatch::onActionStart() {
    Hero3D* hero = targetHero.get();
    WorldHerosController* heroes = hero ? hero->controller.get() : nullptr;
    const std::optional<SerDialog> phrase =
        heroes && heroes->speech.pickPhrase ? heroes->speech.pickPhrase(dialogs) : std::nullopt;
    // Having nothing to say counts as success, so the rest of the list still runs; a phrase that
    // was picked but not shown fails it.
    if (!phrase) {
        finish(Result::Success);
        return;
    }
    hero->showOneDialogNearMe(&*phrase,
                              [done = finishLater()](bool shown) { done(shown ? Result::Success : Result::Failed); });
}

void HeroAction_DialogBatch::onActionCancel() {
    // Finishing comes before the voices are stopped, so a phrase that reports false while being
    // stopped cannot turn the result into Failed.
    finish(Result::Canceled);
    Hero3D* hero = targetHero.get();
    WorldHerosController* heroes = hero ? hero->controller.get() : nullptr;
    if (heroes && heroes->speech.stopAll) {
        heroes->speech.stopAll(kPhraseFade);
    }
}

void HeroAction_ReturnToTrack::onActionStart() {
    Hero3D* hero = targetHero.get();
    WalkController* walker = hero ? hero->walkContorller.get() : nullptr;
    // Without a walker or a nearby graph point there is no track to return to, and the action
    // fails without moving the character.
    const auto nearest = walker ? walker->getMyGraphPoint() : std::nullopt;
    if (!nearest) {
        finish(Result::Failed);
        return;
    }
    walker->walkToPoint(nearest, WalkTargetAction::Auto,
                        [done = finishLater()](bool arrived) { done(arrived ? Result::Success : Result::Failed); });
}

void HeroAction_ReturnToTrack::onActionCancel() {
    Hero3D* hero = targetHero.get();
    if (WalkController* walker = hero ? hero->walkContorller.get() : nullptr) {
        walker->cancelCurrentWalking();
    }
    finish(Result::Canceled);
}

void HeroAction_CustomWalkAnimation::onActionStart() {
    if (Hero3D* hero = targetHero.get()) {
        // An empty name leaves the hand as it is, whereas addObjectToHook would empty it.
        if (!objectPrefab.empty()) {
            hero->addObjectToHook(objectPrefab);
        }
        // Has to come before the settings below: an empty animation name resets the character,
        // which would restore the walk-start flag, the walking mode and the speed.
        hero->playAnimation(animationName, kCustomWalkFade);
        hero->resetActionsOnWalkStart = false;
        if (speed > 0) {
            hero->setTemporarySpeed(speed);
        }
        if (planWalking) {
            hero->whenToWalk = WalkMode::WalkAllTheTime;
            if (WorldHerosController* heroes = hero->controller.get()) {
                // The planner is called after the walking mode has changed, so that it sees the
                // new mode.
                heroes->refreshHeroAction(*hero);
            }
        }
    }
    finish(Result::Success);
}

void HeroAction_CustomWalkAnimation::onActionCancel() {
    if (Hero3D* hero = targetHero.get()) {
        hero->resetActions();
    }
    finish(Result::Canceled);
}

void HeroAction_ImmediateAction::onActionStart() {
    callIfSet(actionFn);
    finish(Result::Success);
}

// The flag records that an object was asked for. A target that is null, or gone by the start, can
// then be told from a move to a point and fails.
HeroAction_MoveTo::HeroAction_MoveTo(IsoTransform* target, WalkTargetAction how, bool animated)
    : target(target), animated(animated), action(how), hasTarget_(true) {}

HeroAction_MoveTo::HeroAction_MoveTo(glm::vec3 strict_point, WalkTargetAction how, bool animated)
    : animated(animated), action(how), point(strict_point), hasTarget_(false) {}

void HeroAction_MoveTo::onActionStart() {
    Hero3D* hero = targetHero.get();
    WalkController* walker = hero ? hero->walkContorller.get() : nullptr;
    IsoTransform* goal = target.get();
    if (!walker || (hasTarget_ && !goal)) {
        finish(Result::Failed);
        return;
    }
    // Immediate placement is made only for an object; a move to a point without animation fails
    // here.
    if (!animated) {
        // No graph point within reach of the object: the character stays where it is.
        const bool placed = goal && walker->walkToImmediate(*goal, action);
        finish(placed ? Result::Success : Result::Failed);
        return;
    }
    // The walker may keep this callback longer than the action lives, so it holds the action
    // weakly and does nothing once that is gone.
    auto arrived = [weak = weak_from_this()](bool success) {
        const auto self = std::static_pointer_cast<HeroAction_MoveTo>(weak.lock());
        if (!self) {
            return;
        }
        // The exact position is set only after a successful arrival and before finish, so the next
        // step of a list starts from it.
        if (success && self->adjustPositionInTheEnd) {
            Hero3D* walkerHero = self->targetHero.get();
            WalkController* own = walkerHero ? walkerHero->walkContorller.get() : nullptr;
            if (own && own->isoTr) {
                own->isoTr->setPosition(self->finalPosition);
            }
        }
        self->finish(success ? Result::Success : Result::Failed);
    };
    if (goal) {
        walker->walkTo(*goal, action, std::move(arrived));
    } else {
        walker->walkStrictToPoint(point, distanceToPoint, action, std::move(arrived));
    }
}

void HeroAction_MoveTo::onActionCancel() {
    Hero3D* hero = targetHero.get();
    // Only an animated move starts a walk, so an immediate one leaves the walker alone.
    if (WalkController* walker = animated && hero ? hero->walkContorller.get() : nullptr) {
        walker->cancelCurrentWalking();
    }
    finish(Result::Canceled);
}

// Does not wait for the turn, and succeeds even without a walker, so a list goes on either way.
void HeroAction_RotateTo::onActionStart() {
    Hero3D* hero = targetHero.get();
    if (WalkController* walker = hero ? hero->walkContorller.get() : nullptr) {
        walker->rotateTo(rotateTo);
    }
    finish(Result::Success);
}

void HeroAction_RotateToCamera::onActionStart() {
    if (Hero3D* hero = targetHero.get()) {
        hero->rotateToFaceCamera();
    }
    finish(Result::Success);
}

// The empty name leads to resetActions, which also empties the hand and restores the walk
// settings. The action itself succeeds at once.
HeroActionPtr HeroAction::backToIdle() {
    return std::make_shared<HeroAction_PlayAnimation>(std::string(), 0.0f, false);
}

// Runs the action, the wait, the optional extra action and the return to idle, in that order. The
// extra action gets no wait of its own, so one that finishes at once is followed directly by the
// reset.
HeroActionPtr HeroAction::appendWaitTime(HeroActionPtr action, float time, HeroActionPtr actionAfterWaitTime) {
    std::vector<HeroActionPtr> steps{std::move(action), std::make_shared<HeroAction_Wait>(time)};
    if (actionAfterWaitTime) {
        steps.push_back(std::move(actionAfterWaitTime));
    }
    steps.push_back(backToIdle());
    return std::make_shared<HeroAction_List>(std::move(steps));
}

// The pause is counted from the moment the dialog step reports. If a picked phrase cannot be
// shown, the list fails there and the return to idle is not reached.
HeroActionPtr HeroAction::appendDialog(HeroActionPtr action, const std::string& dialogId, float timeAfterDialog,
                                       HeroActionPtr actionAfterDialog) {
    std::vector<HeroActionPtr> steps{std::move(action), std::make_shared<HeroAction_DialogBatch>(dialogId),
                                     std::make_shared<HeroAction_Wait>(timeAfterDialog)};
    if (actionAfterDialog) {
        steps.push_back(std::move(actionAfterDialog));
    }
    steps.push_back(backToIdle());
    return std::make_shared<HeroAction_List>(std::move(steps));
}

// Draws once, when the list is built, and builds only the chosen branch: dialogTime counts only
// with a dialog and time only without. With a probability of 0.3, a draw of 0.25 takes the dialog
// and one of 0.6 the wait.
HeroActionPtr HeroAction::appendDialogOrWaitTime(HeroActionPtr action, float time, const std::string& dialogId,
                                                 float dialogProbability, float dialogTime,
                                                 HeroActionPtr actionAfterDialog) {
    const float draw = URandom::generator().value() - 1.0f / (1 << 24);
    if (dialogProbability >= draw) {
        return appendDialog(std::move(action), dialogId, dialogTime, std::move(actionAfterDialog));
    }
    return appendWaitTime(std::move(action), time, std::move(actionAfterDialog));
}

// The walk back starts only if the action succeeds; after a failure or a cancel the character
// stays off the track.
HeroActionPtr HeroAction::appendReturnToTrack(HeroActionPtr action) {
    return std::make_shared<HeroAction_List>(
        std::vector<HeroActionPtr>{std::move(action), std::make_shared<HeroAction_ReturnToTrack>()});
}

} // namespace zovav
