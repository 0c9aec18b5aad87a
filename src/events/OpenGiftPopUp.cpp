#include "events/OpenGiftPopUp.h"

#include "economy/store/widgets/ItemFlyAnimation.h"
#include "economy/store/widgets/SaleItemsView.h"
#include "economy/wallet/coins/CoinsQuantityAutoupdate.h"
#include "framework/core/Routine.h"
#include "framework/text/NumbersFormat.h"
#include "framework/text/TimeFormatMS.h"
#include "platform/Log.h"
#include "shell/tween/UTweenManager.h"

namespace zovav {
namespace {

using Tween = UTweenAction;

// Where the coins pass at half time on their way to the counter.
constexpr glm::vec2 kCoinsPass{-450, 100};
constexpr float kBoosterStartScale = 0.1f;
constexpr float kRewardsMaxScale = 1.4f;

} // namespace

PopUpRequest<OpenGiftPopUp> OpenGiftPopUp::createPopUp(GameScene& parent, Params params) {
    return openPopUp<OpenGiftPopUp>(parent, "OpenGiftPopUp", std::move(params));
}

void OpenGiftPopUp::init(const Params& args) {
    args_ = args;
    guiCoins_->setActive(false);
    // Closable with or without a bundle, so that a caller's mistake never leaves the pop-up standing.
    onTap(*getButton_, [this] { onClose(); });
    hideOnBlackOverlayClick = false;
    if (blackOverlay) {
        blackOverlay->signalOnClick.add(this, [this] { onClose(); });
    }
    // The close button's close is a close like the others, and its caller hears of it too.
    signalOnClose.add(this, [this] {
        if (!std::exchange(isHideStarted_, true) && args_.callback) {
            args_.callback();
        }
    });
    if (!args_.bonusGift) {
        Log::error("BonusGift is missing");
        return;
    }
    const int size = std::clamp(args_.giftId, 1, 3);
    giftTypeStateLayout_->setState(static_cast<GiftTypeStates>(size));
    boostersLivesHolderNode_->setAlpha(0);
    boostersLivesHolderNode_->setActive(false);
    coinsNode_->setActive(size == static_cast<int>(GiftTypeStates::Big) && args_.bonusGift->coins > 0);
    coinsLabel_->setText(NumbersFormat::formatLongNumber(args_.bonusGift->coins));
}

void OpenGiftPopUp::onPopUpFullyVisible() {
    launchAnimations();
}

void OpenGiftPopUp::launchAnimations() {
    if (!args_.bonusGift) {
        return;
    }
    if (std::exchange(animationStarted_, true)) {
        onClose();
        return;
    }
    if (static_cast<GiftTypeStates>(args_.giftId) != GiftTypeStates::Big || args_.bonusGift->coins <= 0) {
        showBoostersAndLives();
        return;
    }
    launchCoinsFlyAnimation();
}

void OpenGiftPopUp::launchCoinsFlyAnimation() {
    // The coins go to the scene's own counter where it has one, so that the screen shows a single counter.
    const Node* sceneCounter = parentScene() ? RewardTargets::of(*parentScene()).coinsCounter.get() : nullptr;
    if (auto* counter = sceneCounter ? sceneCounter->findFirst<CoinsQuantityAutoupdate>() : nullptr) {
        coinsFlyAnimation_->coinsQuantity = counter;
    } else {
        guiCoins_->setActive(true);
    }
    coinsFlyAnimation_->startFly({.scoreToAddDuringAnimation = args_.bonusGift->coins,
                                  .maxPos = kCoinsPass,
                                  .onAnimationEnd = owned(this, [this] { onLastCoinAdded(); })});
}

void OpenGiftPopUp::onLastCoinAdded() {
    runTween(*coinsNode_, Tween::FadeToWidget(COINS_FADE_DURATION, 0).then(Tween::CallFunc(owned(this, [this] {
        showBoostersAndLives();
    }))));
}

void OpenGiftPopUp::showBoostersAndLives() {
    const int64_t lives = args_.bonusGift ? args_.bonusGift->unlimitedLivesTime : 0;
    livesNode_->setActive(lives > 0);
    if (lives > 0) {
        livesLabel_->setText(TimeFormatMS::formatTimeSingleComponent(lives));
    }
    initBoosters();
    boostersLivesHolderNode_->setActive(true);
    runTween(*boostersLivesHolderNode_,
             Tween::FadeToWidget(BOOSTERS_LIVES_SHOW_DURATION, 1).then(Tween::CallFunc(owned(this, [this] {
                 startRoutine(this, launchBoostersAnimation());
             }))));
}

void OpenGiftPopUp::initBoosters() {
    boosters_ = boostersLivesHolderNode_->findAll<PopUpPurchaseItem>();
    for (PopUpPurchaseItem* item : boosters_) {
        item->node().setActive(false);
    }
    using State = PopUpPurchaseItem::PurchaseModeState;
    std::vector<PopUpPurchaseItem::Item> shown;
    if (args_.bonusGift) {
        // Only the big box's coins fly; a smaller box shows its coins among the boosters, never not at all.
        if (static_cast<GiftTypeStates>(args_.giftId) != GiftTypeStates::Big && args_.bonusGift->coins > 0) {
            shown.push_back({.state = State::Coins, .quantity = args_.bonusGift->coins});
        }
        for (const auto& [booster, count] : args_.bonusGift->boosters) {
            shown.push_back({.state = State::Booster, .quantity = count, .boosterId = booster});
        }
    }
    if (shown.size() > boosters_.size()) {
        Log::error("The gift has more items than its pop-up can show");
        shown.resize(boosters_.size());
    }
    // All of them take their places at once, so that the row stays centred as they pop in.
    for (std::size_t i = 0; i < shown.size(); ++i) {
        boosters_[i]->node().setScale(kBoosterStartScale);
        boosters_[i]->node().setAlpha(0);
        boosters_[i]->node().setActive(true);
        boosters_[i]->init(shown[i]);
    }
    boosters_.resize(shown.size());
    fitRewards();
}

void OpenGiftPopUp::fitRewards() {
    // A few rewards stand larger, so that they fill the space under the gift; many shrink to its width.
    rewardsRow_->reposition();
    const float width = rewardsRow_->node().width();
    if (width > 0) {
        rewardsRow_->node().setScale(std::min(kRewardsMaxScale, boostersLivesHolderNode_->width() / width));
    }
}

Routine OpenGiftPopUp::launchBoostersAnimation() {
    for (PopUpPurchaseItem* item : boosters_) {
        item->node().setAlpha(1);
        runTween(item->node(), Tween::ScaleTo(BOOSTER_SCALE_DURATION, 1));
        co_await seconds(PAUSE_BETWEEN_BOOSTERS_ANIMATION);
    }
}

void OpenGiftPopUp::onClose() {
    if (std::exchange(isHideStarted_, true)) {
        return;
    }
    if (args_.callback) {
        args_.callback();
    }
    hideInitiated();
}

} // namespace zovav
