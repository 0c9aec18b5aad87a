#pragma once

#include <memory>

#include "framework/core/Object.h"
#include "level/features/LevelFeatureComponent.h"
#include "level/features/LevelFeatures.h"
#include "shell/widgets/StateLayout.h"
#include "stage/widgets/Label.h"

namespace zovav {

/// The league in a main level: the super fruits of a won level become league balls.
class MagicBallsFeature : public ILevelFeature {
public:
    /// None unless the league runs and the player is in it.
    static std::unique_ptr<ILevelFeature> createIfActive(ILevelInfoExtra& levelInfo);

    std::unique_ptr<ILevelSceneDecorator> getLevelSceneDecorator() override;
    std::unique_ptr<ILoseLevelPopUpDecorator> getLoseLevelPopUpDecorator() override;
};

class MagicBallsLevelSceneDecorator : public ILevelSceneDecorator {
public:
    void setScene(LevelScene& levelScene) override;
    void onLevelWin(int finalScore) override;

private:
    Handle<LevelScene> scene_;
};

/// On the lose pop-up: the balls that giving up would lose, and the warning that they will be.
class MagicBallsLoseLevelPopUpComponent : public LevelFeatureComponent {
public:
    enum class MagicBallsMode { Standard = 1, RemainingBonuses };

    void onRegisteredOnScene() override {}
    void showPopUp(LoseLevelPopUp& popup);
    void showMagicBallsRemainingBonuses() { magicBallsLayout_->setState(MagicBallsMode::RemainingBonuses); }

private:
    Bound<StateLayout> magicBallsLayout_{this, "magicBallsLayout"};
    Bound<Label> ballsCount_{this, "ballsCount"};
};

/// Warns once, on the first attempt to give up a level with balls to lose.
class MagicBallsLoseDecorator : public ILoseLevelPopUpDecorator {
public:
    void initLoseLevelPopUp(LoseLevelPopUp& popUp) override;
    bool onCloseClick(LoseLevelPopUp& popUp) override;

private:
    Handle<MagicBallsLoseLevelPopUpComponent> component_;
    bool closeIndex_ = false;
    bool isWarningSeen_ = false;
};

} // namespace zovav
