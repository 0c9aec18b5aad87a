#pragma once

#include <memory>
#include <optional>

#include "events/growup/GrowUpEventWidgets.h"
#include "framework/core/Object.h"
#include "level/features/LevelFeatureComponent.h"
#include "level/features/LevelFeatures.h"

namespace zovav {

/// The grow-up event in a main level: its bar on the pre-level pop-up, and on the win scene the advance by this win
/// and the gift that it reaches.
class GrowUpLevelFeature : public ILevelFeature {
public:
    /// None unless the event runs and has a gift left.
    static std::unique_ptr<ILevelFeature> createIfActive(ILevelInfoExtra& levelInfo);

    explicit GrowUpLevelFeature(ILevelInfoExtra& level) : level(level) {}

    std::unique_ptr<ILevelPopUpDecorator> getLevelPopUpDecorator() override;
    std::unique_ptr<IWinLevelSceneDecorator> getWinLevelSceneDecorator() override;

    ILevelInfoExtra& level;
};

/// The bar on the pre-level pop-up of a new attempt; a tap on it opens the event's pop-up over the hub.
class GrowUpLevelPopupComponent : public LevelFeatureComponent {
public:
    void onRegisteredOnScene() override;
    void showPopUp(LevelPopUp& popUp);
    void hide();
    void openEventPopup();

    GrowUpEventBar& bar() const { return *growUpEventBar_; }

private:
    Bound<GrowUpEventBar> growUpEventBar_{this, "growUpBar"};
    Handle<LevelPopUp> levelPopUp_;
};

class GrowUpLevelPopupDecorator : public ILevelPopUpDecorator {
public:
    void initPopUp(LevelPopUp& popUp) override;

private:
    Handle<GrowUpLevelPopupComponent> component_;
};

/// On the win scene: the bar stands at the count before this win, advances, and a reached gift flies off the bar,
/// opens, and is paid as its contents show.
class GrowUpWinLevelSceneComponent : public LevelFeatureComponent {
public:
    static constexpr int giftBoxSize = 300;
    static constexpr float GIFT_ANIMATION_DURATION = 0.6f;
    static constexpr float FADE_DURATION_BEFORE_GIFT_ANIMATION = 0.08f;
    static constexpr float kRewardShowSeconds = 2;

    void onRegisteredOnScene() override;
    /// Shown only while the event runs; its cakes and gifts take pages of their own.
    bool readsPicturesWhenShown() const override { return true; }
    void init(const ILevelInfoExtra& level);
    void updateEventBarProgress();
    void playAfterCoinsAnimation(CallbackVoid callback);

    int giftNumber() const { return growUpEventGiftNumber_; }
    GrowUpEventBar& bar() const { return *growUpEventBar_; }
    GrowUpEventReward& reward() const { return *growUpEventReward_; }

private:
    void fitBar();
    void prepareSceneForGiftAnimation();
    void launchGiftAnimation(CallbackVoid callback);
    void showRewardLabel();
    void showEventReward(CallbackVoid callback);

    Bound<Node> animationZone_{this, "growUpAnimationZone"};
    Bound<GrowUpEventReward> growUpEventReward_{this, "growUpReward"};
    Bound<GrowUpEventBar> growUpEventBar_{this, "growUpWinBar"};
    Bound<Label> rewardLabel_{this, "growUpRewardLabel"};
    Handle<Node> heroNode_; ///< The scene's guide, who makes way for the gift.
    int growUpEventGiftNumber_ = -1;
    std::optional<float> barY_; ///< The bar's height in the template.
};

class GrowUpWinLevelSceneDecorator : public IWinLevelSceneDecorator {
public:
    explicit GrowUpWinLevelSceneDecorator(const ILevelInfoExtra& level) : level_(level) {}

    void initScene(ILevelFeatureScene& scene) override;
    void onSceneFullyVisible() override;
    LevelFeatureDelayedAction getAfterCoinsAndStarsAnimation() override;

private:
    const ILevelInfoExtra& level_;
    Handle<GrowUpWinLevelSceneComponent> component_;
};

} // namespace zovav
