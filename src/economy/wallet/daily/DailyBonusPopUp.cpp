/*
 * Plays one spin whose result is fixed before the wheel moves: init looks up the gift for the
 * given sector and tells the wheel to stop there. When a video is needed, a tap only raises
 * onGetVideoClick, and the turn waits until spin() is called from outside. The wheel's start and
 * end signals then switch the zones, first to the wheel alone and then to the prize. Payment
 * happens on the tap that takes the prize, not when the wheel stops, and the pop-up hides itself
 * once the icons have flown.
 */
#include "economy/wallet/daily/DailyBonusPopUp.h"

#include "economy/store/widgets/ItemFlyAnimation.h"
#include "economy/wallet/boosters/BoosterManager.h"
#include "framework/core/EachSecond.h"
#include "framework/text/NumbersFormat.h"
#include "framework/text/TimeFormatMS.h"
#include "framework/text/Translation.h"
#include "shell/resources/SoundManager.h"
#include "shell/tween/UTweenManager.h"
#include "stage/draw/Atlas.h"
#include "stage/templates/Attributes.h"

namespace zovav {
namespace {

using Tween = UTweenAction;

constexpr float kFlyDuration = 1;

struct PrizeLook {
    const Sprite* icon;
    std::string text;
    Handle<Node> target;
};

// The order is fixed (coins, lives, boosters), and showPrizes pairs the entries with widgets by
// index. Amounts of zero are left out, so an empty gift gives an empty list.
std::vector<PrizeLook> listPrizes(const BonusGift& gift, const RewardTargets& targets) {
    std::vector<PrizeLook> looks;
    if (gift.coins > 0) {
        looks.push_back({Atlas::Instance().get("ui/coins-3"), "x" + NumbersFormat::formatLongNumber(gift.coins),
                         targets.coinsCounter});
    }
    if (gift.unlimitedLivesTime > 0) {
        looks.push_back({Atlas::Instance().get("ui/life-infinite"),
                         TimeFormatMS::formatTimeSingleComponent(gift.unlimitedLivesTime), targets.livesButton});
    }
    for (const auto& [booster, count] : gift.boosters) {
        looks.push_back({BoosterManager::getSpriteByBooster(booster), fmt::format("x{}", count), targets.playButton});
    }
    return looks;
}

} // namespace

void DailyBonusPrize::setIcon(const Sprite* sprite, const std::string& text) {
    icon_->setSprite(sprite);
    iconFly_->setSprite(sprite);
    quantity_->setText(text);
}

// Without a target the prize stays where it is. The flying icon removes itself at the end, so a
// prize can fly only once.
void DailyBonusPrize::showFlyAnimation(float duration) {
    if (!flyTo) {
        return;
    }
    Node& flying = iconFly_->node();
    flying.setActive(true);
    runTween(flying, Tween::MoveTo(duration, node().toLocal(flyTo->worldPosition())));
    // For a duration of 1 the icon keeps its size for 0.8 s and shrinks to nothing in the last 0.2
    // s, just as the move arrives.
    runTween(
        flying,
        Tween::DelayTime(0.8f * duration).then(Tween::ScaleTo(0.2f * duration, 0)).then(Tween::RemoveFromParent()));
}

PopUpRequest<DailyBonusPopUp> DailyBonusPopUp::createPopUp(GameScene& parent, Params params) {
    return openPopUp<DailyBonusPopUp>(parent, "DailyBonusPopUp", params);
}

void DailyBonusPopUp::configure(Attributes& attributes) {
    PopUp::configure(attributes);
    attributes.read("prizeSound", soundOnPrize_);
}

void DailyBonusPopUp::init(Params params) {
    // A sector without a gift leaves this empty: the wheel still turns, but no prize is listed and
    // nothing is paid.
    gift_ = DailyBonusManager::getSectorGift(params.sector);
    wheel_->category = params.sector;
    wheel_->signalOnSkipFirstClick.add(this, &DailyBonusPopUp::onWatchVideoClick);
    wheel_->signalOnWheelEnd.add(this, &DailyBonusPopUp::onWheelEnd);
    wheel_->signalOnAnimationStarted.add(this, [this] {
        popUpZoneStateLayout_->setState(PopUpZoneState::OnlyWheel);
        block();
    });
    onTap(*getVideoBtn_, [this] { onWatchVideoClick(); });
    onTap(*startButton_, [this] { onGetRewardClick(); });
    showMode(params);
}

void DailyBonusPopUp::showMode(const Params& params) {
    // Two spins used give "Start 2/5" after the translated word.
    const std::string start =
        fmt::format("{} {}/{}", Translation::_("Start"), params.spinsUsed, DailyBonusManager::MaxDailyBonusSpins);
    getVideoBtn_->setButtonText(start);
    getNoVideoBtn_->setButtonText(start);
    gainBonusLayout_->setState(params.mode);
    // With a video on offer the wheel stays clickable, but skipClick turns its start into a
    // request for the video. In Simple mode a click turns it at once; in the other modes it does
    // not react.
    wheel_->skipClick = params.mode == DailyBonusMode::RewardedVideo;
    wheel_->setClickable(params.mode == DailyBonusMode::RewardedVideo || params.mode == DailyBonusMode::Simple);

    if (params.mode == DailyBonusMode::RewardedVideo) {
        messageText_->setText(params.spinsUsed == 0 ? Translation::_("Watch a short video and spin for free!")
                                                    : Translation::_("Watch a short video and spin again for free!"));
    } else if (params.mode == DailyBonusMode::RewardedVideoNoFill) {
        messageText_->setText(Translation::_("Oops, the video is not available now. Come back later."));
    } else {
        messageText_->setText(Translation::_("Visit daily and make one spin for free!"));
    }
}

void DailyBonusPopUp::block() {
    hideOnBlackOverlayClick = false;
    closeButton_->setActive(false);
}

void DailyBonusPopUp::onWatchVideoClick() {
    // The order of the tests matters: a tap while the pop-up is hiding does not use up the flag.
    // The wheel and the button both lead here, and only the first of them asks for the video.
    if (!hideStarted() && !std::exchange(isVideoRequested_, true)) {
        block();
        onGetVideoClick.raise();
    }
}

void DailyBonusPopUp::spin() {
    // This must be cleared first, or startWheelAnimation would return without turning the disc.
    wheel_->skipClick = false;
    wheel_->startWheelAnimation();
    signalOnGiftReceived.raise();
}

void DailyBonusPopUp::onWheelEnd() {
    wheel_->hideWheel();
    popUpZoneStateLayout_->setState(PopUpZoneState::Prize);
    if (gift_) {
        showPrizes(*gift_);
    }
    Node& holder = prizeHolder_->node();
    // Scaled to nothing before the tween, so the holder is not seen at full size during the 0.25 s
    // delay.
    holder.setScale(0);
    runTween(holder, Tween::DelayTime(0.25f).then(Tween::Ease(Easing::EaseOutBack, Tween::ScaleTo(0.4f, 1))));
    SoundManager::playEffect(soundOnPrize_);
}

void DailyBonusPopUp::showPrizes(const BonusGift& gift) {
    // This counts kinds of booster, not pieces: three of one kind are still Simple, two different
    // kinds are a JackPot.
    const bool isJackpot = gift.boosters.size() > 1;
    prizeHolder_->setState(isJackpot ? TypePrizeState::JackPot : TypePrizeState::Simple);
    prizeTitle_->setText(gift.title);

    RewardTargets targets = RewardTargets::of(*parentScene());
    // Where the layout has its own coins counter, coins fly to that one instead of the target
    // taken from the parent scene.
    if (coinsCounter_) {
        coinsCounter_->node().setActive(gift.coins > 0);
        targets.coinsCounter = &coinsCounter_->node();
    }
    const std::vector<PrizeLook> looks = listPrizes(gift, targets);
    const auto widgets = isJackpot ? jackpotList_->findAll<DailyBonusPrize>() : std::vector{mainPrize_.get()};
    // The shorter list sets the limit. Only widgets that were filled enter prizes_, so only those
    // fly later.
    for (size_t i = 0; i < std::min(looks.size(), widgets.size()); ++i) {
        widgets[i]->setIcon(looks[i].icon, looks[i].text);
        widgets[i]->flyTo = looks[i].target;
        prizes_.emplace_back(widgets[i]);
    }
}

void DailyBonusPopUp::onGetRewardClick() {
    // A second tap during the flight would pay the gift again.
    if (std::exchange(isRewardTaken_, true)) {
        return;
    }
    if (coinsCounter_) {
        // It counts the coins when they land, not when they are paid.
        coinsCounter_->enableAnimationMode();
        // The same 0.8 as in showFlyAnimation, where the icon begins to shrink; the two should
        // change together.
        EachSecond::waitSecondsInObject(this, 0.8f * kFlyDuration, [this] { coinsCounter_->disableAnimationMode(); });
    }
    if (gift_) {
        DailyBonusManager::Instance().getDailyBonusReward(*gift_);
    }
    for (const Handle<DailyBonusPrize>& prize : prizes_) {
        prize->showFlyAnimation(kFlyDuration);
    }
    SoundManager::playEffect("whoosh");
    startButton_->setVisible(false);
    signalOnGiftReceived.raise();
    // Waits for the whole flight. Listeners are told before hide(), so they run while this pop-up
    // is still there.
    EachSecond::waitSecondsInObject(this, kFlyDuration, [this] {
        signalGetRewardClick.raise();
        hide();
    });
}

} // namespace zovav
