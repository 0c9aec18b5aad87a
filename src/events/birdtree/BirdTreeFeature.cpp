/*
 * Carries the streak through one main level. The feature is created with the step reached so far
 * and hands out decorators for the scene, the pre-level pop-up and the lose pop-up, which all read
 * that step and report back through a handle to it. A win raises the manager's step and marks the
 * level as won, which opens the way to the congratulation afterwards; quitting or confirming the
 * loss resets the step.
 */
#include "events/birdtree/BirdTreeFeature.h"

#include "events/birdtree/BirdTreeEventManager.h"
#include "events/birdtree/BirdTreeRoutes.h"
#include "level/popups/LevelPopUp.h"
#include "level/popups/LoseLevelPopUp.h"
#include "level/scene/LevelScene.h"
#include "match3/engine/VevidOrare3Core.h"
#include "platform/Log.h"
#include "shell/tween/UTweenManager.h"

namespace zovav {
namespace {

using Tween = UTweenAction;

constexpr float kShowSeconds = 0.5f;
constexpr float kHideSeconds = 0.1f;

} // namespace

void BirdTreePrize::init(int step) {
    // The clamp also keeps a number from reaching `CheckBox`, which is 4: step 5 shows `Prize3`
    // and step -1 shows `Prize0`.
    init(static_cast<BirdTreePrizeType>(std::clamp(step, 0, BirdTreeEventManager::MAX_VALID_GIFT)));
}

std::unique_ptr<ILevelFeature> BirdTreeLevelFeature::createIfActive(ILevelInfoExtra& /*levelInfo*/) {
    const BirdTreeEventManager& streak = BirdTreeEventManager::Instance();
    if (!streak.isEventActive()) {
        return nullptr;
    }
    return std::make_unique<BirdTreeLevelFeature>(streak.getCurrentGiftId());
}

std::unique_ptr<ILevelSceneDecorator> BirdTreeLevelFeature::getLevelSceneDecorator() {
    return std::make_unique<BirdTreeLevelSceneDecorator>(*this);
}

std::unique_ptr<ILoseLevelPopUpDecorator> BirdTreeLevelFeature::getLoseLevelPopUpDecorator() {
    return std::make_unique<BirdTreeLoseLevelPopUpDecorator>(*this);
}

std::unique_ptr<ILevelPopUpDecorator> BirdTreeLevelFeature::getLevelPopUpDecorator() {
    return std::make_unique<BirdTreeLevelPopUpDecorator>(*this);
}

// Asked after the level, when `onLevelWin` has had its chance to set the flag. The returned step
// captures nothing of this feature, so it does not depend on the feature's lifetime.
LevelFeatureDelayedAction BirdTreeLevelFeature::getAfterLevelRoute() {
    if (!isWinOnLevel) {
        return {};
    }
    return [](const CallbackVoid& next) { BirdTreeCongratulationRoute::startBirdTreeCongratulationRoute(next); };
}

void BirdTreeLevelFeature::resetGifts() {
    BirdTreeEventManager& streak = BirdTreeEventManager::Instance();
    streak.resetGifts();
    // The level keeps its own copy of the step, so it is read again after the reset; the lose
    // pop-up's close check looks at this copy.
    giftId = streak.getCurrentGiftId();
}

void BirdTreeLevelSceneDecorator::setScene(LevelScene& levelScene) {
    scene_ = &levelScene;
}

void BirdTreeLevelSceneDecorator::onLevelStart() {
    if (!parent_) {
        return;
    }
    // Cleared at each start, so a win noted earlier on the same feature cannot bring up the
    // congratulation after a lost replay.
    parent_->isWinOnLevel = false;
    const std::vector<Booster> boosters = BirdTreeEventManager::getGiftInfo(parent_->giftId);
    // Placed with the chosen starting boosters when the board opens, and free.
    if (!boosters.empty() && scene_ && scene_->hasGame()) {
        scene_->manager().boosters.appendStartingBoosters(boosters);
    }
}

void BirdTreeLevelSceneDecorator::onLevelWin(int /*finalScore*/) {
    // Raises the step in the player's record only. `giftId` keeps the step this level was prepared
    // with, so a level begun at step 1 still holds 1 after the win has made it 2.
    BirdTreeEventManager::Instance().giveGift();
    if (parent_) {
        parent_->isWinOnLevel = true;
    }
}

void BirdTreeLevelSceneDecorator::onLevelQuit() {
    if (parent_) {
        parent_->resetGifts();
    }
}

// Hidden until `showPopUp` finds the mode that needs it; in other modes the node simply stays
// inactive.
void BirdTreeLevelPopupComponent::onRegisteredOnScene() {
    node().setActive(false);
}

void BirdTreeLevelPopupComponent::showPopUp(LevelPopUp& popUp, const BirdTreeLevelFeature& parent) {
    levelPopUp_ = &popUp;
    if (popUp.getLevelPopUpMode() != LevelPopUp::Mode::OpenLevel) {
        return;
    }
    node().setActive(true);
    popUp.setAdditionalEventMode(LevelPopUp::AdditionalEventLayout::BirdTree);
    backwardTimer_->startTimer(BirdTreeEventManager::Instance().getEndTime());
    // Shows the step the level was prepared with, the same one `onLevelStart` takes its boosters
    // from.
    birdTreePrize_->init(parent.giftId);
    showBirdGuiAnimated();
    birdTreeButton_->signalOnClick.add(this, &BirdTreeLevelPopupComponent::onBirdTreeButtonClick);
    popUp.signalOnClose.add(this, &BirdTreeLevelPopupComponent::hideBirdGuiAnimated);
}

void BirdTreeLevelPopupComponent::showBirdGuiAnimated() {
    // `exchange` returns the old flag, so the first call fades the widgets in and later ones
    // return before the alpha is set to 0 again.
    if (std::exchange(isShowAnimationStarted_, true)) {
        return;
    }
    node().setAlpha(0);
    runTween(node(), Tween::FadeToWidget(kShowSeconds, 1));
}

void BirdTreeLevelPopupComponent::hideBirdGuiAnimated() {
    runTween(node(), Tween::FadeToWidget(kHideSeconds, 0));
}

void BirdTreeLevelPopupComponent::onBirdTreeButtonClick() {
    if (levelPopUp_) {
        BirdTreeLevelPopUpRoute::showBirdTreeEventInfoRoute(*levelPopUp_);
    }
}

void BirdTreeLevelPopUpDecorator::initPopUp(LevelPopUp& popUp) {
    auto* component = popUp.featureComponents().getComponent<BirdTreeLevelPopupComponent>();
    if (!component || !parent_) {
        Log::error("The level pop-up has no BirdTreeLevelPopupComponent");
        return;
    }
    // Kept only once both are present; otherwise `onPlayClick` finds no component and does
    // nothing.
    component_ = component;
    component->showPopUp(popUp, *parent_);
}

void BirdTreeLevelPopUpDecorator::onPlayClick() {
    if (component_) {
        component_->hideBirdGuiAnimated();
    }
}

void BirdTreeLoseLevelPopUpComponent::showPopUp(LoseLevelPopUp& popup, int step) {
    popup.setStateLayoutEvent(LoseLevelPopUp::Events::BirdEvent);
    prize_->init(step);
    birdTreeStateLayout_->setState(BirdTreeMode::Standard);
    // Tapping round the pop-up is a close like the button, so it too meets the warning first.
    popup.closeOnBlackOverlayClick();
}

void BirdTreeLoseLevelPopUpDecorator::initLoseLevelPopUp(LoseLevelPopUp& popUp) {
    auto* component = popUp.featureComponents().getComponent<BirdTreeLoseLevelPopUpComponent>();
    if (!component || !parent_) {
        Log::error("The lose pop-up has no BirdTreeLoseLevelPopUpComponent");
        return;
    }
    component_ = component;
    component->showPopUp(popUp, parent_->giftId);
}

// Returning false holds the pop-up open. At step 2 the first close sets `closeIndex_` to 1 and
// shows the warning; if that was on view at the second close, the index becomes 2, the step is
// reset and true lets the pop-up close. At step 0 there is nothing to lose, so the first close
// goes through.
bool BirdTreeLoseLevelPopUpDecorator::onCloseClick(LoseLevelPopUp& popUp) {
    if (!parent_ || parent_->giftId == 0) {
        return true;
    }
    // Must come before the test below, so that a close made with the warning on view counts at
    // once instead of showing it again.
    if (closeIndex_ == 1 && popUp.wasShownAtClose(LoseLevelPopUp::Events::BirdEvent)) {
        closeIndex_ = 2;
    }
    // Until the warning has been seen: another event's warning may have covered it, and then it shows again.
    if (closeIndex_ < 2 && component_) {
        closeIndex_ = 1;
        popUp.setStateLayoutEvent(LoseLevelPopUp::Events::BirdEvent);
        component_->showBirdTreeRemainingBonuses();
        return false;
    }
    // Also reached without a warning when the pop-up has no component to show one.
    parent_->resetGifts();
    return true;
}

} // namespace zovav
