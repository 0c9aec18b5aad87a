/*
 * Draws the event's progress bar and the contents of a gift, and pays that gift. The bar is set by
 * `init` to the count before a win, and `update` then moves it to the count after.
 * `launchGiftAnimation` flies a copy of the reached box to its target and opens it there, while
 * two signals tell the owner when to bring in what follows. The reward reads its bundle from the
 * manager, lays it out and asks the manager to pay it. Thresholds, start level and end time come
 * from the manager, so `init` has to come before the other calls that use them.
 */
#include "events/growup/GrowUpEventWidgets.h"

#include "economy/wallet/boosters/BoosterButton.h"
#include "events/growup/GrowUpEventManager.h"
#include "framework/text/TimeFormatMS.h"
#include "framework/util/Easing.h"
#include "match3/presentation/sprites/AnimationUtils.h"
#include "platform/Log.h"
#include "shell/tween/UTweenManager.h"
#include "stage/templates/Attributes.h"
#include "stage/templates/Templates.h"

namespace zovav {
namespace {

using Tween = UTweenAction;

constexpr float kGiftPulseScale = 1.5f;
constexpr float kGiftPulseSeconds = 0.4f;
// The part of the advance spent running past the target; the rest brings the bar back.
constexpr float kOvershootShare = 0.7f;
// How much of the flight passes before the first signal, and how much of the opening clip before
// the second.
constexpr float kNearlyEndShare = 0.8f;

} // namespace

// Clips pair with the boxes by position: the first name listed belongs to gift 0.
void GrowUpEventBar::configure(Attributes& attributes) {
    std::vector<std::string> clips;
    attributes.read("giftClips", clips);
    for (const std::string& name : clips) {
        giftsAnimations_.push_back(SkeletalClip::named(name));
    }
}

void GrowUpEventBar::onCreate() {
    // The order found here matters, since box i stands for the i-th threshold of the manager's
    // table.
    gifts_ = node().findAll<GrowUpEventGift>();
    buttons_ = node().findAll<GGButton>();
}

// With a start at level 35 and `level` 40, five wins came before, so the bar stands at 5 of 12 and
// will advance to 6. Both counts are held within 0 to 12, so once twelve wins are passed the
// advance ends where it began.
void GrowUpEventBar::init(int level, int giftNumber) {
    const GrowUpEventManager& event = GrowUpEventManager::Instance();
    giftNumber_ = giftNumber;
    maxDivisionNumber_ = GrowUpEventManager::kLastGiftLevel;
    animationDelta_ = 0.5f / static_cast<float>(maxDivisionNumber_);
    // Wide, since the levels can come from a reply of any size.
    const int64_t won = int64_t{level} - event.nextLevelGrowUpEventStart;
    barLevelToUpdate_ = static_cast<int>(std::clamp<int64_t>(won + 1, 0, maxDivisionNumber_));
    barLevel_ = static_cast<int>(std::clamp<int64_t>(won, 0, maxDivisionNumber_));
    initDesign();
    backwardTimer_->startTimer(event.growUpEventEnd);
    for (GGButton* button : buttons_) {
        button->signalOnClick.add(this, [this] { signalOnClick.raise(); });
    }
}

void GrowUpEventBar::initDesign() {
    const GrowUpEventManager& event = GrowUpEventManager::Instance();
    progressRunner_->setValue(static_cast<float>(barLevel_) / static_cast<float>(maxDivisionNumber_));
    const int taken = event.takenLevel();
    for (size_t i = 0; i < gifts_.size() && i < GrowUpEventManager::giftsBarLevels.size(); ++i) {
        const int threshold = GrowUpEventManager::giftsBarLevels[i];
        // Both the record and the bar's own count must have reached the threshold. With gift 2
        // taken and the bar at 5, the first box is received and those at 6 and 12 still wait.
        gifts_[i]->setState(taken >= threshold && barLevel_ >= threshold ? GrowUpEventGift::EventGiftState::Received
                                                                         : GrowUpEventGift::EventGiftState::ToReceive);
    }
    setPlant(barLevel_);
}

void GrowUpEventBar::setPlant(int level) {
    plantLevelStateLayout_->setState("PlantLevel" + std::to_string(level));
}

void GrowUpEventBar::show(float duration) {
    // The flag is never cleared, so repeated calls cannot restart the fade; `hide` keeps a flag of
    // its own in the same way.
    if (std::exchange(showStarted_, true)) {
        return;
    }
    runTween(node(), Tween::FadeToWidget(duration, 1));
}

void GrowUpEventBar::hide(float duration) {
    if (std::exchange(hideStarted_, true)) {
        return;
    }
    runTween(node(), Tween::FadeToWidget(duration, 0));
}

void GrowUpEventBar::updateProgressBar(float duration) {
    // For an advance to 6 over one second, the bar runs to about 0.54 in 0.7 s and settles at 0.5
    // in the remaining 0.3 s.
    const float target = static_cast<float>(barLevelToUpdate_) / static_cast<float>(maxDivisionNumber_);
    runTween(progressRunner_->node(),
             Tween::Ease(Easing::EaseOut, Tween::ProgressTo(duration * kOvershootShare, target + animationDelta_))
                 .then(Tween::Ease(Easing::EaseIn, Tween::ProgressTo(duration * (1 - kOvershootShare), target))));
}

void GrowUpEventBar::animateAnimalChange() {
    // The picture changes between the two fades, while its holder is fully transparent, so the
    // swap itself is not seen.
    runTween(*plantHolderNode_, Tween::FadeToWidget(ANIMAL_HOLDER_FADE_IN_DURATION, 0)
                                    .then(Tween::CallFunc(owned(this, [this] { setPlant(barLevelToUpdate_); })))
                                    .then(Tween::FadeToWidget(ANIMAL_HOLDER_SHOW_UP_DURATION, 1)));
}

void GrowUpEventBar::update(float duration) {
    updateProgressBar(duration);
    animateAnimalChange();
}

float GrowUpEventBar::GiftAnimationDuration() const {
    // The first clip's length stands for all the gifts; without clips it is 0 and the end signal
    // follows the flight directly.
    return giftsAnimations_.empty() ? 0 : std::max(0.0f, giftsAnimations_.front().getDuration());
}

Routine GrowUpEventBar::raiseAfter(float wait, SignalVoid& signal) {
    co_await seconds(wait);
    signal.raise();
}

void GrowUpEventBar::launchGiftAnimation(const GiftParams& params, float duration) {
    // No signal is raised on this path, so an owner that waits for one must check the gift number
    // first.
    if (giftNumber_ < 0) {
        return;
    }
    const auto number = static_cast<size_t>(giftNumber_);
    if (number >= gifts_.size() || !params.parent) {
        Log::error("The grow-up bar has no gift box {}", giftNumber_);
        // The owner's next steps hang on these signals; raising both at once lets it go on without
        // a flight.
        signalNearlyEndAnimation.raise();
        signalEndAnimation.raise();
        return;
    }
    // A gift without a clip gets an empty one, which `showAnimation` does not play.
    const SkeletalClip clip = number < giftsAnimations_.size() ? giftsAnimations_[number] : SkeletalClip();
    // The signals run on their own waits, not on the flight, so they come even if the template
    // yields no clone. For a flight of 0.6 s the first is due at 0.48 s, and with a clip of 1 s
    // the second at 1.4 s.
    startRoutine(this, raiseAfter(kNearlyEndShare * duration, signalNearlyEndAnimation));
    startRoutine(this, raiseAfter(GiftAnimationDuration() * kNearlyEndShare + duration, signalEndAnimation));

    GrowUpEventGift& box = *gifts_[number];
    Node& parent = *params.parent;
    Node* clone = Templates::Instance().instantiate("grow-up-gift", parent);
    if (clone) {
        // The box and the clone have different parents, so the position goes through world
        // coordinates to start the copy over its box.
        clone->setPosition(parent.toLocal(box.node().worldPosition()));
        clone->setDepth(params.giftDepth);
        // The floor of 1 keeps a box without width from causing a division by zero. A box 100 wide
        // with a target size of 300 grows threefold.
        const float width = std::max(1.0f, box.node().width());
        runTween(*clone, Tween::ScaleTo(duration, static_cast<float>(params.size) / width));
        runTween(*clone, Tween::MoveToBezier(duration, params.maxPos, params.targetPos)
                             .then(Tween::CallFunc(owned(this, [this, clip, params, clone = Handle<Node>(clone)] {
                                 if (clone) {
                                     showAnimation(clip, params, *clone);
                                 }
                             }))));
    }
    // The box on the bar changes at once, while its copy is still in the air.
    box.setState(GrowUpEventGift::EventGiftState::Received);
    runTween(box.node(), Tween::Ease(Easing::EaseOut, Tween::ScaleTo(kGiftPulseSeconds, kGiftPulseScale))
                             .then(Tween::Ease(Easing::EaseOut, Tween::ScaleTo(kGiftPulseSeconds, 1))));
}

void GrowUpEventBar::showAnimation(const SkeletalClip& clip, const GiftParams& params, Node& clone) {
    if (clip.isValid() && params.parent) {
        const TableObject opening =
            AnimationUtils::createAnimationObjectOptimized(clip, *params.parent, params.giftDepth);
        const auto size = static_cast<float>(params.size);
        // The box makes way for what it held.
        AnimationUtils::playAnimation(opening.sprite, params.targetPos.x, params.targetPos.y, size, size,
                                      AnimationMode::PlayClipOnce, clip, [box = Handle<Node>(&opening.node)] {
                                          if (box) {
                                              box->destroy();
                                          }
                                      });
    }
    // The flown copy goes in either case; without a valid clip it disappears on arrival.
    clone.destroy();
}

bool GrowUpEventReward::init(int giftNumber, int giftLevel) {
    giftNumber_ = giftNumber;
    const std::optional<BonusGift> gift = GrowUpEventManager::getGrowUpEventGift(giftNumber);
    if (!gift) {
        Log::error("No gift for number: {}", giftNumber);
        return false;
    }
    gift_ = *gift;
    // The layout is done before the payment, and the manager's answer about the payment is what
    // returns.
    initDesign();
    return GrowUpEventManager::Instance().scoreUpGrowUpEventGift(gift_, giftLevel);
}

void GrowUpEventReward::initDesign() {
    const bool withBoosters = !gift_.boosters.empty();
    eventRewardModeStateLayout_->setState(withBoosters ? EventRewardModeState::UnlimLivesAndBoosters
                                                       : EventRewardModeState::UnlimLives);
    eventRewardModeStateLayout_->flush();
    unlimitedLivesLabel_->setText(TimeFormatMS::formatTimeSingleComponent(gift_.unlimitedLivesTime));
    if (!withBoosters) {
        return;
    }
    const std::vector<BoosterButton*> boosters = node().findAll<BoosterButton>();
    int shown = 0;
    for (const auto& [booster, quantity] : gift_.boosters) {
        if (static_cast<size_t>(shown) >= boosters.size()) {
            // Kinds beyond the available buttons are left out of the display only; `gift_` keeps
            // them for the payment.
            break;
        }
        BoosterButton& button = *boosters[static_cast<size_t>(shown++)];
        button.setBooster(booster);
        button.setQuantity(quantity);
    }
    // The row is laid out for all the gift holds at once, so that it stays centred as they appear.
    for (size_t i = 0; i < boosters.size(); ++i) {
        Node& button = boosters[i]->node();
        button.setActive(i < static_cast<size_t>(shown));
        button.setAlpha(0);
        button.setScale(0.1f);
    }
    startRoutine(this, launchBoostersAnimations(shown));
}

Routine GrowUpEventReward::launchBoostersAnimations(int count) {
    const std::vector<BoosterButton*> boosters = node().findAll<BoosterButton>();
    for (int i = 0; i < count && static_cast<size_t>(i) < boosters.size(); ++i) {
        Node& booster = boosters[static_cast<size_t>(i)]->node();
        booster.setAlpha(1);
        runTween(booster, Tween::ScaleTo(BOOSTER_SCALE_DURATION, 1));
        // The pause is shorter than the growth of 0.2 s, so neighbours overlap: three boosters
        // start at 0, 0.15 and 0.3 s, and the last is full-sized at 0.5 s.
        co_await seconds(PAUSE_BETWEEN_BOOSTERS_ANIMATION);
    }
}

} // namespace zovav
