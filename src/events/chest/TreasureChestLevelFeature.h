#pragma once

#include <memory>

#include "economy/store/widgets/BackwardTimer.h"
#include "economy/store/widgets/SaleItemsView.h"
#include "level/features/LevelFeatureComponent.h"
#include "level/features/LevelFeatures.h"
#include "shell/skeletal/SkeletalClip.h"
#include "shell/widgets/Buttons.h"
#include "stage/widgets/ProgressBar.h"

namespace zovav {

/// The chest with the wins towards it and the time left; a tap raises `signalOnClick`.
class TreasureChestIcon : public Component {
public:
    static constexpr float SHOW_DURATION = 0.5f;
    static constexpr float HIDE_DURATION = 0.1f;

    struct Params {
        int currentLevel = 0;
        int totalLevels = 0;
        int64_t eventEnd = 0;
    };

    void init(const Params& args);
    void show();
    void hide();

    std::string progressText() const { return progressLevels_->text(); }
    float progress() const { return progressBar_->value(); }

    SignalVoid signalOnClick;

private:
    Bound<BackwardTimer> timer_{this, "chestTimer"};
    Bound<Label> progressLevels_{this, "chestProgressLabel"};
    Bound<ProgressBar> progressBar_{this, "chestProgress"};
    Bound<GGButton> button_{this, "chestButton"};
    bool showStarted_ = false;
    bool hideStarted_ = false;
};

/// The treasure chest in a main level: its icon on the pre-level pop-up, and the opening on the tenth win's scene.
class TreasureChestLevelFeature : public ILevelFeature {
public:
    /// None unless the chest waits to be won.
    static std::unique_ptr<ILevelFeature> createIfActive(ILevelInfoExtra& levelInfo);

    std::unique_ptr<ILevelPopUpDecorator> getLevelPopUpDecorator() override;
    std::unique_ptr<IWinLevelSceneDecorator> getWinLevelSceneDecorator() override;
};

class TreasureChestLevelPopupComponent : public LevelFeatureComponent {
public:
    void onRegisteredOnScene() override;
    void showPopUp(LevelPopUp& popUp);
    void hide();
    void openEventPopUp();

    TreasureChestIcon& icon() const { return *icon_; }

private:
    Bound<TreasureChestIcon> icon_{this, "chestIcon"};
    Handle<LevelPopUp> levelPopUp_;
};

class TreasureChestLevelPopupDecorator : public ILevelPopUpDecorator {
public:
    void initPopUp(LevelPopUp& popUp) override;

private:
    Handle<TreasureChestLevelPopupComponent> component_;
};

/// On the win scene of the tenth win: the chest is paid, opens, and shows what it held.
class TreasureChestWinLevelSceneComponent : public LevelFeatureComponent {
public:
    static constexpr float FADE_DURATION_BEFORE_GIFT_ANIMATION = 0.08f;
    static constexpr int TREASURE_WIDTH = 420;
    static constexpr int TREASURE_HEIGHT = 374;
    static constexpr float SHOW_PRIZE_ANIMATION_DURATION = 0.5f;
    static constexpr float kPrizeShowSeconds = 2;
    static constexpr float kClipShareBeforePrize = 0.7f;

    void onRegisteredOnScene() override;
    void init();
    void playAfterCoinsAnimation(CallbackVoid callback);

    SaleItemsView& view() const { return *view_; }

protected:
    /// Attribute: `clip`, the chest's opening.
    void configure(Attributes& attributes) override;

private:
    void launchTreasureAnimation(CallbackVoid callback);
    void onTreasureAnimationShown(CallbackVoid callback);
    void showRewardLabel();

    Bound<Node> animationZone_{this, "chestAnimationZone"};
    Bound<Label> rewardLabel_{this, "chestRewardLabel"};
    Bound<Node> prizeHolderNode_{this, "chestPrizeHolder"};
    Bound<SaleItemsView> view_{this, "chestPrizeView"};
    SkeletalClip clip_;
};

class TreasureChestWinLevelSceneDecorator : public IWinLevelSceneDecorator {
public:
    void initScene(ILevelFeatureScene& scene) override;
    LevelFeatureDelayedAction getAfterCoinsAndStarsAnimation() override;

private:
    Handle<TreasureChestWinLevelSceneComponent> component_;
};

} // namespace zovav
