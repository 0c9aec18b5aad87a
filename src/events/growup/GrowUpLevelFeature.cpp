/*
 * Ties the running event to a main level through two decorators, each of which finds its component
 * on the pop-up or the win scene and drives it. Before the level, the component shows the current
 * count and leads to the event's pop-up. After a win, `init` fixes the due gift and the bar's
 * place, the advance starts once the scene is fully visible, and the gift comes after the coins.
 * From there the bar's two signals carry the sequence to the reward, which pays, and then to the
 * scene's callback.
 */
#include "events/growup/GrowUpLevelFeature.h"

#include <algorithm>

#include "backend/progress/PlayerProgress.h"
#include "events/growup/GrowUpEventManager.h"
#include "events/growup/GrowUpEventRoute.h"
#include "framework/text/Translation.h"
#include "level/popups/LevelPopUp.h"
#include "platform/Log.h"
#include "shell/tween/UTweenManager.h"

namespace zovav {
namespace {

using Tween = UTweenAction;

// Both points are in the coordinates of the animation zone, which is the parent given for the
// flight.
constexpr glm::vec2 kGiftTarget{0, -90};
constexpr glm::vec2 kGiftCurvePoint{0, -261};
constexpr float kRewardLabelScale = 1.3f;
/// The win scene's bar stands right of the reward's title, at most this large.
constexpr float kWinBarScale = 0.87f;
/// Half the widest title at its scale, and a gap.
constexpr float kWinBarTitleRoom = 250;
constexpr float kWinBarEdge = 40;
/// Half the level's ribbon with its tails, and how far the bar rises where it stands beyond them.
constexpr float kWinBarRibbonReach = 390;
constexpr float kWinBarLift = 60;

} // namespace

std::unique_ptr<ILevelFeature> GrowUpLevelFeature::createIfActive(ILevelInfoExtra& levelInfo) {
    if (!GrowUpEventManager::Instance().isGrowUpEventNow()) {
        return nullptr;
    }
    return std::make_unique<GrowUpLevelFeature>(levelInfo);
}

std::unique_ptr<ILevelPopUpDecorator> GrowUpLevelFeature::getLevelPopUpDecorator() {
    return std::make_unique<GrowUpLevelPopupDecorator>();
}

std::unique_ptr<IWinLevelSceneDecorator> GrowUpLevelFeature::getWinLevelSceneDecorator() {
    // The decorator keeps a reference to the same level info as the feature, so that object must
    // outlive both.
    return std::make_unique<GrowUpWinLevelSceneDecorator>(level);
}

void GrowUpLevelPopupComponent::onRegisteredOnScene() {
    // Stays hidden unless `showPopUp` finds the pop-up opened for a new attempt.
    node().setActive(false);
}

void GrowUpLevelPopupComponent::showPopUp(LevelPopUp& popUp) {
    levelPopUp_ = &popUp;
    if (popUp.getLevelPopUpMode() != LevelPopUp::Mode::OpenLevel) {
        return;
    }
    // Made transparent before the node is activated, so the bar does not flash before its fade-in.
    growUpEventBar_->node().setAlpha(0);
    node().setActive(true);
    // No gift is paid before a level, hence -1.
    growUpEventBar_->init(playerNextLevel(), -1);
    growUpEventBar_->show(GrowUpEventBar::SHOW_DURATION);
    popUp.signalOnClose.add(this, &GrowUpLevelPopupComponent::hide);
    growUpEventBar_->signalOnClick.add(this, &GrowUpLevelPopupComponent::openEventPopup);
}

void GrowUpLevelPopupComponent::hide() {
    growUpEventBar_->hide(GrowUpEventBar::HIDE_DURATION);
}

void GrowUpLevelPopupComponent::openEventPopup() {
    // The scene is taken from the pop-up before that is hidden, because the event's pop-up opens
    // on it.
    GameScene* scene = levelPopUp_ ? levelPopUp_->parentScene() : nullptr;
    if (!scene) {
        return;
    }
    levelPopUp_->hide();
    GrowUpEventRoute::openAnimalPopUp(*scene, [] {});
}

void GrowUpLevelPopupDecorator::initPopUp(LevelPopUp& popUp) {
    auto* component = popUp.featureComponents().getComponent<GrowUpLevelPopupComponent>();
    if (!component) {
        Log::error("The level pop-up has no GrowUpLevelPopupComponent");
        return;
    }
    component_ = component;
    component->showPopUp(popUp);
}

void GrowUpWinLevelSceneComponent::onRegisteredOnScene() {
    node().setActive(false);
    // Switched off separately, so that activating the component in `init` does not reveal the
    // reward too early.
    growUpEventReward_->node().setActive(false);
}

void GrowUpWinLevelSceneComponent::init(const ILevelInfoExtra& level) {
    node().setActive(true);
    if (const Node* scene = node().parent()) {
        heroNode_ = scene->findNode("girlEndLevel");
    }
    // The win is in the record already, so this is the gift that it reaches, or one that an earlier win missed.
    growUpEventGiftNumber_ = GrowUpEventManager::Instance().getGiftNumber();
    growUpEventBar_->node().setActive(true);
    // With a start at 35 and level 40 just won, the bar shows 5 and the record holds 6 wins; if
    // gift 2 is taken, gift number 1, at threshold 6, is due.
    growUpEventBar_->init(level.getDisplayedLevelId(), growUpEventGiftNumber_);
    fitBar();
}

void GrowUpWinLevelSceneComponent::fitBar() {
    // A 4:3 screen leaves less room beside the title than a wide one.
    Node& bar = growUpEventBar_->node();
    const float half = node().width() / 2;
    const float room = half - kWinBarTitleRoom - kWinBarEdge;
    // A half width of 600 leaves 310, so a bar 400 wide is scaled to 0.775. At a half width of
    // 1000 there is room for more, and the cap of 0.87 holds. The lower bound keeps the scale
    // positive when no room is left.
    const float scale = std::clamp(room / bar.width(), 0.1f, kWinBarScale);
    bar.setScale(scale);
    // In the middle of that room, which on a wide screen keeps it off the edge.
    const float centre = (kWinBarTitleRoom + half - kWinBarEdge) / 2;
    // `centre` is counted from the middle of the screen, while the bar's x counts from the right
    // edge.
    bar.setX(centre - half);
    // Where it clears the level's ribbon, it rises off Grandpa's hat.
    if (!barY_) {
        // Kept from the first call only, so that fitting again does not add the lift to an already
        // lifted bar.
        barY_ = bar.position().y;
    }
    // In the example above, the narrow screen puts the bar's left edge at 250 and it stays down;
    // the wide one puts it at 431, past 390, and it rises.
    const bool clearOfRibbon = centre - bar.width() * scale / 2 > kWinBarRibbonReach;
    bar.setY(*barY_ + (clearOfRibbon ? kWinBarLift : 0));
}

void GrowUpWinLevelSceneComponent::updateEventBarProgress() {
    growUpEventBar_->update(GrowUpEventBar::UPDATE_PROGRESS_BAR_DURATION);
}

void GrowUpWinLevelSceneComponent::playAfterCoinsAnimation(CallbackVoid callback) {
    // Without a gift the bar would raise no signal, so the callback has to run here.
    if (growUpEventGiftNumber_ < 0) {
        callback();
        return;
    }
    prepareSceneForGiftAnimation();
    launchGiftAnimation(std::move(callback));
}

void GrowUpWinLevelSceneComponent::prepareSceneForGiftAnimation() {
    if (heroNode_) {
        runTween(*heroNode_, Tween::FadeToWidget(FADE_DURATION_BEFORE_GIFT_ANIMATION, 0));
    }
    // The label fades out with its old text; `showRewardLabel` brings it back with the new one.
    runTween(rewardLabel_->node(), Tween::FadeToWidget(FADE_DURATION_BEFORE_GIFT_ANIMATION, 0));
}

void GrowUpWinLevelSceneComponent::launchGiftAnimation(CallbackVoid callback) {
    const GrowUpEventBar::GiftParams params{.parent = &*animationZone_,
                                            .giftDepth = animationZone_->depth() + 3,
                                            .targetPos = kGiftTarget,
                                            .size = giftBoxSize,
                                            .maxPos = kGiftCurvePoint};
    // Both signals are connected before the launch, since the bar raises them at once when it has
    // no box to fly.
    growUpEventBar_->signalNearlyEndAnimation.add(this, &GrowUpWinLevelSceneComponent::showRewardLabel);
    auto next = std::make_shared<CallbackVoid>(std::move(callback));
    growUpEventBar_->signalEndAnimation.add(this, [this, next] {
        if (*next) {
            // Taking the callback out of the shared holder leaves it empty, so a second end signal
            // neither shows the reward nor continues the scene again.
            showEventReward(std::exchange(*next, nullptr));
        }
    });
    growUpEventBar_->launchGiftAnimation(params, GIFT_ANIMATION_DURATION);
}

void GrowUpWinLevelSceneComponent::showRewardLabel() {
    rewardLabel_->setText(Translation::_("Reward"));
    rewardLabel_->node().setScale(kRewardLabelScale);
    runTween(rewardLabel_->node(), Tween::FadeToWidget(FADE_DURATION_BEFORE_GIFT_ANIMATION, 1));
}

void GrowUpWinLevelSceneComponent::showEventReward(CallbackVoid callback) {
    growUpEventReward_->node().setActive(true);
    // The index is valid because a negative number never gets this far and others come from the
    // manager's gift table; number 1 gives threshold 6.
    const int giftLevel = GrowUpEventManager::giftsBarLevels[static_cast<size_t>(growUpEventGiftNumber_)];
    growUpEventReward_->init(growUpEventGiftNumber_, giftLevel);
    // The callback waits for the reward's two seconds on screen, whatever `init` returned, so the
    // win scene moves on in either case.
    runTween(node(), Tween::DelayTime(kRewardShowSeconds).then(Tween::CallFunc(std::move(callback))));
}

void GrowUpWinLevelSceneDecorator::initScene(ILevelFeatureScene& scene) {
    auto* component = scene.featureComponents().getComponent<GrowUpWinLevelSceneComponent>();
    if (!component) {
        Log::error("The win scene has no GrowUpWinLevelSceneComponent");
        return;
    }
    component_ = component;
    component->init(level_);
}

void GrowUpWinLevelSceneDecorator::onSceneFullyVisible() {
    // Without the component, `initScene` has logged the error and the scene plays on with no bar.
    if (component_) {
        component_->updateEventBarProgress();
    }
}

LevelFeatureDelayedAction GrowUpWinLevelSceneDecorator::getAfterCoinsAndStarsAnimation() {
    return LevelFeatureUtilities::playOn(component_, &GrowUpWinLevelSceneComponent::playAfterCoinsAnimation);
}

} // namespace zovav
