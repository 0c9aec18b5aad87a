#pragma once

#include <memory>

#include "economy/store/widgets/BackwardTimer.h"
#include "framework/core/Object.h"
#include "level/features/LevelFeatureComponent.h"
#include "level/features/LevelFeatures.h"
#include "shell/widgets/Buttons.h"
#include "shell/widgets/StateLayout.h"

namespace zovav {

/// The picture of a step's prize, or the tick of a step that has been passed.
class BirdTreePrize : public Component {
public:
    enum class BirdTreePrizeType { Prize0 = 0, Prize1, Prize2, Prize3, CheckBox };

    void init(int step);
    void init(BirdTreePrizeType type) { stateLayout_->setState(type); }

private:
    Bound<StateLayout> stateLayout_{this, "prizeState"};
};

/// The win streak in a main level: the free boosters of the step, a step up on a win, and back to 0 on giving up.
class BirdTreeLevelFeature : public ILevelFeature, public Object {
public:
    /// None unless the streak runs and the player has joined it.
    static std::unique_ptr<ILevelFeature> createIfActive(ILevelInfoExtra& levelInfo);

    explicit BirdTreeLevelFeature(int giftId) : giftId(giftId) {}

    std::unique_ptr<ILevelSceneDecorator> getLevelSceneDecorator() override;
    std::unique_ptr<ILoseLevelPopUpDecorator> getLoseLevelPopUpDecorator() override;
    std::unique_ptr<ILevelPopUpDecorator> getLevelPopUpDecorator() override;
    LevelFeatureDelayedAction getAfterLevelRoute() override;

    void resetGifts();

    int giftId; ///< The step when the level was prepared.
    bool isWinOnLevel = false;
};

class BirdTreeLevelSceneDecorator : public ILevelSceneDecorator {
public:
    explicit BirdTreeLevelSceneDecorator(BirdTreeLevelFeature& parent) : parent_(&parent) {}

    void setScene(LevelScene& levelScene) override;
    void onLevelStart() override;
    void onLevelWin(int finalScore) override;
    void onLevelQuit() override;

private:
    Handle<BirdTreeLevelFeature> parent_;
    Handle<LevelScene> scene_;
};

/// On the pre-level pop-up: the boosters that the streak gives this level, the time left and the way to its rules.
class BirdTreeLevelPopupComponent : public LevelFeatureComponent {
public:
    void onRegisteredOnScene() override;
    void showPopUp(LevelPopUp& popUp, const BirdTreeLevelFeature& parent);
    void showBirdGuiAnimated();
    void hideBirdGuiAnimated();
    void onBirdTreeButtonClick();

private:
    Bound<BackwardTimer> backwardTimer_{this, "timer"};
    Bound<BirdTreePrize> birdTreePrize_{this, "prize"};
    Bound<GGButton> birdTreeButton_{this, "birdTreeButton"};
    Handle<LevelPopUp> levelPopUp_;
    bool isShowAnimationStarted_ = false;
};

class BirdTreeLevelPopUpDecorator : public ILevelPopUpDecorator {
public:
    explicit BirdTreeLevelPopUpDecorator(BirdTreeLevelFeature& parent) : parent_(&parent) {}

    void initPopUp(LevelPopUp& popUp) override;
    void onPlayClick() override;

private:
    Handle<BirdTreeLevelPopupComponent> component_;
    Handle<BirdTreeLevelFeature> parent_;
};

/// On the lose pop-up: the step that giving up would lose, and the warning that it will be.
class BirdTreeLoseLevelPopUpComponent : public LevelFeatureComponent {
public:
    enum class BirdTreeMode { Standard = 1, RemainingBonuses };

    void onRegisteredOnScene() override {}
    void showPopUp(LoseLevelPopUp& popup, int step);
    void showBirdTreeRemainingBonuses() { birdTreeStateLayout_->setState(BirdTreeMode::RemainingBonuses); }

private:
    Bound<StateLayout> birdTreeStateLayout_{this, "birdTreeLayout"};
    Bound<BirdTreePrize> prize_{this, "prize"};
};

/// Warns once before a streak is given up with a lost level; the next close gives it up.
class BirdTreeLoseLevelPopUpDecorator : public ILoseLevelPopUpDecorator {
public:
    explicit BirdTreeLoseLevelPopUpDecorator(BirdTreeLevelFeature& parent) : parent_(&parent) {}

    void initLoseLevelPopUp(LoseLevelPopUp& popUp) override;
    bool onCloseClick(LoseLevelPopUp& popUp) override;

private:
    Handle<BirdTreeLoseLevelPopUpComponent> component_;
    Handle<BirdTreeLevelFeature> parent_;
    /// 1 once the warning was shown, 2 once it was seen.
    int closeIndex_ = 0;
};

} // namespace zovav
