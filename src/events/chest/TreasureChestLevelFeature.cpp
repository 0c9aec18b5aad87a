/*
 * Shows the chest's progress on the level pop-up and its opening on the win scene. The feature,
 * created only while the event is active, hands out two decorators; each looks up its component
 * among the scene's or pop-up's feature components and starts it. Both components hide their
 * content on registration, so nothing of the chest appears unless a decorator acts. On the win
 * scene the order is payment, clip, prize, then the callback that lets the scene go on.
 */
#include "events/chest/TreasureChestLevelFeature.h"

#include "backend/progress/PlayerProgress.h"
#include "events/chest/TreasureChestEventManager.h"
#include "events/chest/TreasureChestEventRoute.h"
#include "framework/text/Translation.h"
#include "level/popups/LevelPopUp.h"
#include "match3/presentation/sprites/AnimationUtils.h"
#include "platform/Log.h"
#include "shell/tween/UTweenManager.h"
#include "stage/templates/Attributes.h"

namespace zovav {
namespace {

using Tween = UTweenAction;

constexpr glm::vec2 kChestPlace{0, -49};
constexpr float kRewardLabelScale = 1.3f;

} // namespace

void TreasureChestIcon::init(const Params& args) {
    timer_->startTimer(args.eventEnd);
    // At least one, so that the division for the bar never has a zero divisor.
    const int total = std::max(1, args.totalLevels);
    // Wins beyond the goal stay at the full mark: 3 of 10 gives "3/10" and 0.3, while 12 of 10
    // gives "10/10" and 1.
    const int shown = std::clamp(args.currentLevel, 0, total);
    progressLevels_->setText(std::to_string(shown) + "/" + std::to_string(total));
    progressBar_->setValue(static_cast<float>(shown) / static_cast<float>(total));
    button_->signalOnClick.add(this, [this] { signalOnClick.raise(); });
}

void TreasureChestIcon::show() {
    // The exchange returns the old flag, so only the first call starts the fade; a repeat would
    // otherwise reset the alpha to 0.
    if (std::exchange(showStarted_, true)) {
        return;
    }
    node().setAlpha(0);
    runTween(node(), Tween::FadeToWidget(SHOW_DURATION, 1));
}

void TreasureChestIcon::hide() {
    if (std::exchange(hideStarted_, true)) {
        return;
    }
    runTween(node(), Tween::FadeToWidget(HIDE_DURATION, 0));
}

std::unique_ptr<ILevelFeature> TreasureChestLevelFeature::createIfActive(ILevelInfoExtra& /*levelInfo*/) {
    if (!TreasureChestEventManager::Instance().isEventActive()) {
        return nullptr;
    }
    return std::make_unique<TreasureChestLevelFeature>();
}

std::unique_ptr<ILevelPopUpDecorator> TreasureChestLevelFeature::getLevelPopUpDecorator() {
    return std::make_unique<TreasureChestLevelPopupDecorator>();
}

std::unique_ptr<IWinLevelSceneDecorator> TreasureChestLevelFeature::getWinLevelSceneDecorator() {
    return std::make_unique<TreasureChestWinLevelSceneDecorator>();
}

void TreasureChestLevelPopupComponent::onRegisteredOnScene() {
    icon_->node().setActive(false);
}

void TreasureChestLevelPopupComponent::showPopUp(LevelPopUp& popUp) {
    levelPopUp_ = &popUp;
    // In other modes the icon stays inactive, as registration left it.
    if (popUp.getLevelPopUpMode() != LevelPopUp::Mode::OpenLevel) {
        return;
    }
    const TreasureChestEventManager& chest = TreasureChestEventManager::Instance();
    // The difference is the number of levels won since the start: a next level of 43 with a start
    // level of 40 gives 3.
    icon_->init({.currentLevel = playerNextLevel() - chest.getStartLevel(),
                 .totalLevels = TreasureChestEventManager::LEVELS_QUANTITY_TO_PASS_TO_RECEIVE_GIFT,
                 .eventEnd = chest.getEventEnd()});
    icon_->signalOnClick.add(this, &TreasureChestLevelPopupComponent::openEventPopUp);
    icon_->node().setActive(true);
    icon_->show();
    popUp.signalOnClose.add(this, &TreasureChestLevelPopupComponent::hide);
}

void TreasureChestLevelPopupComponent::hide() {
    icon_->hide();
}

void TreasureChestLevelPopupComponent::openEventPopUp() {
    GameScene* scene = levelPopUp_ ? levelPopUp_->parentScene() : nullptr;
    if (!scene) {
        return;
    }
    // The level pop-up hides only once the event's pop-up has been created, so it stays in place
    // if none appears. It is captured as a handle because it may be gone by then.
    TreasureChestEventRoute::openEventPopUp(
        *scene, [] {},
        [popUp = levelPopUp_] {
            if (popUp) {
                popUp->hide();
            }
        });
}

void TreasureChestLevelPopupDecorator::initPopUp(LevelPopUp& popUp) {
    auto* component = popUp.featureComponents().getComponent<TreasureChestLevelPopupComponent>();
    if (!component) {
        Log::error("The level pop-up has no TreasureChestLevelPopupComponent");
        return;
    }
    component_ = component;
    component->showPopUp(popUp);
}

void TreasureChestWinLevelSceneComponent::configure(Attributes& attributes) {
    clip_ = SkeletalClip::read(attributes, "clip");
}

void TreasureChestWinLevelSceneComponent::onRegisteredOnScene() {
    node().setActive(false);
}

void TreasureChestWinLevelSceneComponent::init() {
    node().setActive(true);
    // The prize starts transparent and is faded in later. Its depth of +4 puts it above the
    // chest's clip, which is created at +3.
    prizeHolderNode_->setAlpha(0);
    prizeHolderNode_->setDepth(animationZone_->depth() + 4);
}

// Runs after the coins. The callback has to be called on both paths, at once when no chest is due
// and after the prize otherwise.
void TreasureChestWinLevelSceneComponent::playAfterCoinsAnimation(CallbackVoid callback) {
    if (!TreasureChestEventManager::Instance().canGiveGift()) {
        callback();
        return;
    }
    runTween(rewardLabel_->node(), Tween::FadeToWidget(FADE_DURATION_BEFORE_GIFT_ANIMATION, 0));
    // Paid before it plays: leaving the scene early keeps the chest.
    TreasureChestEventManager::Instance().scoreUpGift();
    launchTreasureAnimation(std::move(callback));
}

void TreasureChestWinLevelSceneComponent::launchTreasureAnimation(CallbackVoid callback) {
    float wait = 0;
    // Without a valid clip the wait stays 0 and the prize appears straight away, so the paid chest
    // is still shown.
    if (clip_.isValid()) {
        const TableObject chest =
            AnimationUtils::createAnimationObjectOptimized(clip_, *animationZone_, animationZone_->depth() + 3);
        AnimationUtils::playAnimation(chest.sprite, kChestPlace.x, kChestPlace.y, TREASURE_WIDTH, TREASURE_HEIGHT,
                                      AnimationMode::PlayClipOnce, clip_);
        // The prize comes in before the clip ends: a clip of 2 seconds gives a wait of 1.4. A
        // negative duration counts as 0.
        wait = std::max(0.0f, clip_.getDuration()) * kClipShareBeforePrize;
    } else {
        Log::error("The win scene has no clip of the treasure chest");
    }
    runTween(node(), Tween::DelayTime(wait).then(Tween::CallFunc(
                         owned(this, [this, callback = std::move(callback)] { onTreasureAnimationShown(callback); }))));
}

void TreasureChestWinLevelSceneComponent::onTreasureAnimationShown(CallbackVoid callback) {
    // `scoreUpGift` paid the result of this same function, so what is shown and what was paid stay
    // equal as long as both use it.
    view_->init(TreasureChestEventManager::getGift());
    runTween(*prizeHolderNode_, Tween::FadeToWidget(SHOW_PRIZE_ANIMATION_DURATION, 1));
    // The 2 seconds run alongside the fade of 0.5, which leaves the prize fully visible for about
    // 1.5 before the callback.
    runTween(*prizeHolderNode_, Tween::DelayTime(kPrizeShowSeconds).then(Tween::CallFunc(std::move(callback))));
    showRewardLabel();
}

void TreasureChestWinLevelSceneComponent::showRewardLabel() {
    // The label was sent fading out before the clip, so its text and scale change while it is out
    // of sight.
    rewardLabel_->setText(Translation::_("Reward"));
    rewardLabel_->node().setScale(kRewardLabelScale);
    runTween(rewardLabel_->node(), Tween::FadeToWidget(FADE_DURATION_BEFORE_GIFT_ANIMATION, 1));
}

void TreasureChestWinLevelSceneDecorator::initScene(ILevelFeatureScene& scene) {
    auto* component = scene.featureComponents().getComponent<TreasureChestWinLevelSceneComponent>();
    if (!component) {
        Log::error("The win scene has no TreasureChestWinLevelSceneComponent");
        return;
    }
    component_ = component;
    component->init();
}

LevelFeatureDelayedAction TreasureChestWinLevelSceneDecorator::getAfterCoinsAndStarsAnimation() {
    return LevelFeatureUtilities::playOn(component_, &TreasureChestWinLevelSceneComponent::playAfterCoinsAnimation);
}

} // namespace zovav
