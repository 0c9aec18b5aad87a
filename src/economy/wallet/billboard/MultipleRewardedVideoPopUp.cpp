/*
 * Shows the video series, pays for a watched video and flies the prizes to the hub. `createPopUp`
 * refreshes the series, `init` connects buttons, timers and fly targets, and `setMode` draws the
 * state the manager reports. After a watched video the reward is paid at once, then presented: the
 * gift clip and the tap on the rewards button may finish in either order, and collecting starts
 * when both have happened. The last prize to land raises the signal and hides the pop-up.
 * Meanwhile the hub's coin counter is held so that the balance does not run ahead of the flying
 * coins.
 */
#include "economy/wallet/billboard/MultipleRewardedVideoPopUp.h"

#include "economy/store/widgets/ItemFlyAnimation.h"
#include "economy/wallet/boosters/BoosterManager.h"
#include "framework/text/TimeFormatMS.h"
#include "framework/text/Translation.h"
#include "framework/util/EnumName.h"
#include "framework/util/Rounding.h"
#include "shell/popups/PopUpFrame.h"
#include "shell/scenes/GameScene.h"
#include "shell/tween/UTweenManager.h"

#include <cmath>

namespace zovav {
namespace {

using PrizeType = MultipleRewardedVideoManager::PrizeType;

constexpr float kFadeSeconds = 1.7f;
/// The coins prize counts as landed this long after its coins set off; they go on flying meanwhile.
constexpr float kCoinsDoneSeconds = 1;

bool hasCoins(const MultipleRewardedVideoManager::PrizeList& prizes) {
    return std::ranges::any_of(prizes, [](const auto& prize) { return prize.type == PrizeType::Coins; });
}

} // namespace

// Restores full opacity, which `collect` fades away, and picks the layout state straight from the
// prize type.
void OneMultiplePrize::setPrize(const PrizeItem& prize) {
    currentPrize_ = prize;
    node().setAlpha(1);
    stateLayout_->setState(prize.type);
    if (prize.type == PrizeType::Booster) {
        boosterIcon_->setSprite(BoosterManager::getSpriteByBooster(prize.booster));
    } else if (prize.type == PrizeType::UnlimitedLives) {
        livesText_->setText(TimeFormatMS::formatTime(prize.unlimitedLivesTime));
    }
}

// `done` is passed on by exactly one path, which `startCollecting` relies on when it counts
// landings. Without a prize it is called before this returns, and nothing fades or flies.
void OneMultiplePrize::collect(const Targets& targets, Node& animationZone, CallbackVoid done) {
    if (!currentPrize_) {
        return done();
    }
    using Tween = UTweenAction;
    runTween(node(), Tween::FadeToWidget(kFadeSeconds, 0));
    switch (currentPrize_->type) {
        case PrizeType::Coins: {
            coinsFlyAnimation_->coinsQuantity = targets.coins;
            coinsFlyAnimation_->coinsFlyTo = targets.coinsTo;
            // The flight position is given in the animation node's own space, so the prize's world
            // position is converted first.
            const glm::vec2 from = coinsFlyAnimation_->node().toLocal(node().worldPosition());
            coinsFlyAnimation_->startFly({.scoreToAddDuringAnimation = currentPrize_->quantity,
                                          .maxPos = from + glm::vec2(-266, 0),
                                          .shouldSubstractCount = false,
                                          .startSize = coinIcon_->node().size().x});
            // Coins report completion by a fixed delay, unlike boosters and lives, which report
            // from the end of their flight.
            runTween(coinIcon_->node(), Tween::DelayTime(kCoinsDoneSeconds).then(Tween::CallFunc(std::move(done))));
            break;
        }
        case PrizeType::Booster:
            flySprite(boosterIcon_->sprite(), boosterIcon_->node(), targets.boosterTo.get(),
                      boosterIcon_->node().size().x, 0.3f, animationZone, std::move(done));
            break;
        case PrizeType::UnlimitedLives:
            flySprite(lifeIcon_->sprite(), lifeIcon_->node(), targets.livesTo.get(), lifeIcon_->node().size().x, 0.4f,
                      animationZone, std::move(done));
            break;
    }
}

void OneMultiplePrize::flySprite(const Sprite* sprite, Node& from, Node* to, float startSize, float scale, Node& zone,
                                 CallbackVoid done) {
    ItemFlyAnimation::startFly({.sprite = sprite,
                                .flyFrom = &from,
                                .flyTo = to,
                                .animationZone = &zone,
                                .startSize = startSize,
                                .scale = scale,
                                .onAnimationEnd = std::move(done)});
}

PopUpRequest<MultipleRewardedVideoPopUp> MultipleRewardedVideoPopUp::createPopUp(GameScene& parent) {
    return openPopUp<MultipleRewardedVideoPopUp>(parent, "MultipleRewardedVideoPopUp").then([](auto& popUp) {
        // Must come before `init`, which reads the mode and the countdown's end from the series;
        // otherwise a series whose window has ended would still be shown.
        MultipleRewardedVideoManager::Instance().onBeforePopUp();
        popUp.init();
    });
}

void MultipleRewardedVideoPopUp::init() {
    setTitle(Translation::_("Win bonuses"));
    onTap(*okButton_, [this] { hideInitiated(); });
    onTap(*waitingOkButton_, [this] { hideInitiated(); });
    onTap(*watchButton_, [this] { onWatchVideoClick(); });
    onTap(*rewardsButton_, [this] { onRewardsClick(); });
    // Both countdowns share one handler. Time running out while prizes are being presented is
    // ignored, so the rewarding view is not replaced before they are collected.
    for (BackwardTimer* countdown : {&*timer_, &*timerReset_}) {
        countdown->signalOnTimeUp.add(this, [this] {
            if (mode_ == PopUpMode::Waiting || mode_ == PopUpMode::Watching) {
                // The series is reset first, so the mode read next describes the new one.
                MultipleRewardedVideoManager::Instance().onTimeUp();
                setMode(MultipleRewardedVideoManager::getPopUpMode());
            }
        });
    }
    // Without a parent scene the targets stay empty, and without a coin counter the hold and
    // release below do nothing.
    if (GameScene* hub = parentScene()) {
        const RewardTargets& hubTargets = RewardTargets::of(*hub);
        targets_.boosterTo = hubTargets.playButton;
        targets_.livesTo = hubTargets.livesButton;
        targets_.coinsTo = hubTargets.coinsCounter;
        if (Node* counter = hubTargets.coinsCounter.get()) {
            targets_.coins = counter->findFirst<CoinsQuantityAutoupdate>();
        }
    }
    setMode(MultipleRewardedVideoManager::getPopUpMode());
}

// Also serves as a refresh: setting the current mode again redraws its contents. `Rewarding` and
// `NoVideoAvailable` just switch the layout, while the other two also start a countdown to the end
// of the window.
void MultipleRewardedVideoPopUp::setMode(PopUpMode mode) {
    mode_ = mode;
    stateLayout_->setState(mode);
    MultipleRewardedVideoManager& manager = MultipleRewardedVideoManager::Instance();
    if (mode == PopUpMode::Waiting) {
        timer_->startTimer(MultipleRewardedVideoManager::getEndTime());
    } else if (mode == PopUpMode::Watching) {
        const int count = MultipleRewardedVideoManager::getCompletedVideosCount();
        const std::vector<StateLayout*> icons = iconsGrid_->findAll<StateLayout>();
        for (size_t i = 0; i < icons.size(); ++i) {
            // With two videos counted, icons 0 and 1 show as already won and the rest as not.
            icons[i]->setState(static_cast<int>(i) < count ? PrizeIconMode::AlreadyHave : PrizeIconMode::DontHave);
        }
        // Previews step 4 through the same draw that `giveReward` makes for the fifth video.
        lastIconPrizeItems_->init(manager.getRewardGiftByIndex(MultipleRewardedVideoManager::MaxVideoCount - 1));
        const float progress = static_cast<float>(count) / MultipleRewardedVideoManager::MaxVideoCount;
        progressBar_->setValue(progress);
        // Two of five gives 0.4 and shows 40%. Rounding keeps a float slightly below a whole
        // number from showing one percent less.
        percentsLabel_->setText(std::to_string(static_cast<int>(std::lround(progress * 100))) + "%");
        timerReset_->startTimer(MultipleRewardedVideoManager::getEndTime());
    }
}

void MultipleRewardedVideoPopUp::onWatchVideoClick() {
    // The mode is tested first, so a tap in another mode does not set the flag. Once set, it
    // blocks further taps until the video's callback clears it.
    if (mode_ != PopUpMode::Watching || std::exchange(isVideoShowing_, true)) {
        return;
    }
    MultipleRewardedVideoManager::showRewardedVideo(owned(this, [this](bool watched) {
        isVideoShowing_ = false;
        // The count is checked again because the series may have filled up while the video ran;
        // nothing is paid then and the view is refreshed.
        if (!watched || MultipleRewardedVideoManager::completedAllVideos()) {
            return setMode(MultipleRewardedVideoManager::getPopUpMode());
        }
        // The hold must precede the payment, or the counter could show the new balance before the
        // coins fly. Which prizes were won is known only afterwards, so a reward without coins
        // lets go of it straight away.
        holdCounter();
        lastReward_ = MultipleRewardedVideoManager::Instance().giveReward();
        if (!hasCoins(lastReward_)) {
            releaseCounter();
        }
        showRewarding();
    }));
}

void MultipleRewardedVideoPopUp::showRewarding() {
    // Both flags are cleared before the clip starts, as its callback sets one and acts on the
    // other. Closing by the overlay or the close button is switched off for this stage.
    giftAnimEnded_ = false;
    rewardsButtonClicked_ = false;
    hideOnBlackOverlayClick = false;
    if (popUpBackground) {
        popUpBackground->hideCloseButton();
    }
    setMode(PopUpMode::Rewarding);
    for (OneMultiplePrize* prize : rewardsGrid_->findAll<OneMultiplePrize>()) {
        prize->setVisible(false);
    }
    giftClip_->setVisible(true);
    giftClip_->lazyPlayClipMultipleTimes(SkeletalClip::named("billboard-gift"), 1,
                                         owned(this, [this] { onGiftAnimationEnd(); }));
}

// Widgets beyond the number of prizes stay hidden: two prizes in three widgets leave the last one
// unseen. Prizes are set before collecting can start, because `collect` needs them.
void MultipleRewardedVideoPopUp::onGiftAnimationEnd() {
    giftClip_->setVisible(false);
    const std::vector<OneMultiplePrize*> prizes = rewardsGrid_->findAll<OneMultiplePrize>();
    for (size_t i = 0; i < prizes.size(); ++i) {
        prizes[i]->setVisible(i < lastReward_.size());
        if (i < lastReward_.size()) {
            prizes[i]->setPrize(lastReward_[i]);
        }
    }
    giftAnimEnded_ = true;
    if (rewardsButtonClicked_) {
        startCollecting();
    }
}

// A tap during the gift clip is remembered, and `onGiftAnimationEnd` then starts the collecting.
// The flag also makes a second tap do nothing.
void MultipleRewardedVideoPopUp::onRewardsClick() {
    if (mode_ != PopUpMode::Rewarding || std::exchange(rewardsButtonClicked_, true)) {
        return;
    }
    rewardsButton_->setEnabled(false);
    if (giftAnimEnded_) {
        startCollecting();
    }
}

void MultipleRewardedVideoPopUp::startCollecting() {
    rewardsCollected_ = 0;
    const std::vector<OneMultiplePrize*> prizes = rewardsGrid_->findAll<OneMultiplePrize>();
    const size_t shown = std::min(prizes.size(), lastReward_.size());
    // Runs once for each shown prize, and the one that brings the count to `shown` finishes the
    // pop-up. `shown` is captured by value because the flights end after this method has returned.
    const auto onCollected = [this, shown] {
        if (++rewardsCollected_ == shown) {
            signalOnRewardCollected.raise();
            hide();
        }
    };
    // With nothing to fly no callback would ever come, so the pop-up finishes here.
    if (shown == 0) {
        rewardsCollected_ = std::numeric_limits<size_t>::max();
        signalOnRewardCollected.raise();
        return hide();
    }
    for (size_t i = 0; i < shown; ++i) {
        prizes[i]->collect(targets_, *animationZone_, owned(this, onCollected));
    }
    // The flying coins hold the counter themselves from here on.
    releaseCounter();
}

// The flag pairs each hold with one release. It is set only when a counter exists, so a missing
// counter leaves nothing to undo.
void MultipleRewardedVideoPopUp::holdCounter() {
    if (targets_.coins && !std::exchange(isCounterHeld_, true)) {
        targets_.coins->enableAnimationMode();
    }
}

// Clears the flag even if the counter has gone, so repeated calls are harmless; `onDestroy` can
// call this after a normal collection without effect.
void MultipleRewardedVideoPopUp::releaseCounter() {
    if (std::exchange(isCounterHeld_, false) && targets_.coins) {
        targets_.coins->disableAnimationMode();
    }
}

void MultipleRewardedVideoPopUp::onDestroy() {
    // Closed before the prizes were collected: the counter follows the balance again.
    releaseCounter();
    PopUp::onDestroy();
}

} // namespace zovav
