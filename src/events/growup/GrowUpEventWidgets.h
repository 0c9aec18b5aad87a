#pragma once

#include <vector>

#include "backend/rewards/BonusGift.h"
#include "economy/store/widgets/BackwardTimer.h"
#include "framework/core/Routine.h"
#include "shell/skeletal/SkeletalClip.h"
#include "shell/widgets/Buttons.h"
#include "shell/widgets/StateLayout.h"
#include "stage/widgets/Label.h"
#include "stage/widgets/ProgressBar.h"

namespace zovav {

/// One of the three gift boxes on the bar.
class GrowUpEventGift : public Component {
public:
    enum class EventGiftState { ToReceive = 1, Received = 2 };

    void setState(EventGiftState state) { eventGiftStateLayout_->setState(state); }
    const std::string& state() const { return eventGiftStateLayout_->activeState(); }

private:
    Bound<StateLayout> eventGiftStateLayout_{this, "giftState"};
};

/// The event's progress: the cake that grows with each win, the twelve divisions with their three gift boxes, and the
/// time left. Any tap on it raises `signalOnClick`.
class GrowUpEventBar : public Component {
public:
    static constexpr float HIDE_DURATION = 0.1f;
    static constexpr float SHOW_DURATION = 0.5f;
    static constexpr float UPDATE_PROGRESS_BAR_DURATION = 1;
    static constexpr float ANIMAL_HOLDER_FADE_IN_DURATION = 0.5f;
    static constexpr float ANIMAL_HOLDER_SHOW_UP_DURATION = 0.5f;

    /// Where the flying gift goes and how big its clip plays.
    struct GiftParams {
        Node* parent = nullptr;
        int giftDepth = 0;
        glm::vec2 targetPos{0};
        int size = 0;
        glm::vec2 maxPos{0}; ///< The control point of the flight.
    };

    /// `level` is the player's next level on the pre-level pop-up, the won level on the win scene: the bar shows
    /// the wins before it. `giftNumber` is the gift that the coming advance pays, or -1.
    void init(int level, int giftNumber);
    void show(float duration);
    void hide(float duration);
    /// The advance by one win: the progress overshoots half a division and settles, and the cake grows.
    void updateProgressBar(float duration);
    void animateAnimalChange();
    void update(float duration);
    /// Flies the gift box to `params.targetPos` and opens it there. Nothing without a gift.
    void launchGiftAnimation(const GiftParams& params, float duration);
    float GiftAnimationDuration() const;

    int barLevel() const { return barLevel_; }
    int barLevelToUpdate() const { return barLevelToUpdate_; }
    int giftNumber() const { return giftNumber_; }
    float progress() const { return progressRunner_->value(); }
    const std::string& plantState() const { return plantLevelStateLayout_->activeState(); }
    const std::vector<GrowUpEventGift*>& gifts() const { return gifts_; }

    SignalVoid signalNearlyEndAnimation;
    SignalVoid signalEndAnimation;
    SignalVoid signalOnClick;

protected:
    /// Attribute: `giftClips`, the opening clip of each gift box.
    void configure(Attributes& attributes) override;
    void onCreate() override;

private:
    void initDesign();
    void setPlant(int level);
    void showAnimation(const SkeletalClip& clip, const GiftParams& params, Node& clone);
    Routine raiseAfter(float seconds, SignalVoid& signal);

    Bound<ProgressBar> progressRunner_{this, "progressRunner"};
    Bound<StateLayout> plantLevelStateLayout_{this, "plantLevel"};
    Bound<Node> plantHolderNode_{this, "plantHolder"};
    Bound<BackwardTimer> backwardTimer_{this, "growUpTimer"};
    std::vector<SkeletalClip> giftsAnimations_;
    std::vector<GrowUpEventGift*> gifts_;
    std::vector<GGButton*> buttons_;
    int maxDivisionNumber_ = 12;
    int barLevel_ = 0;
    int barLevelToUpdate_ = 0;
    float animationDelta_ = 0;
    int giftNumber_ = -1;
    bool showStarted_ = false;
    bool hideStarted_ = false;
};

/// What a gift holds: the hours of unlimited lives and, with the last one, a booster of each kind, one after another.
/// Its `init` pays the gift.
class GrowUpEventReward : public Component {
public:
    enum class EventRewardModeState { UnlimLives = 1, UnlimLivesAndBoosters = 2 };
    static constexpr float PAUSE_BETWEEN_BOOSTERS_ANIMATION = 0.15f;
    static constexpr float BOOSTER_SCALE_DURATION = 0.2f;

    /// False when there was nothing to pay: no such gift, or no longer due.
    bool init(int giftNumber, int giftLevel);

    const std::string& mode() const { return eventRewardModeStateLayout_->activeState(); }
    std::string livesText() const { return unlimitedLivesLabel_->text(); }

private:
    void initDesign();
    Routine launchBoostersAnimations(int count);

    Bound<StateLayout> eventRewardModeStateLayout_{this, "rewardMode"};
    Bound<Label> unlimitedLivesLabel_{this, "livesTime"};
    BonusGift gift_;
    int giftNumber_ = -1;
};

} // namespace zovav
