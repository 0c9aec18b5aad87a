#pragma once

#include <array>

#include "framework/core/Object.h"
#include "level/features/LevelFeatureComponent.h"
#include "level/features/LevelFeatures.h"
#include "level/scene/GirlEndLevel.h"
#include "shell/widgets/StateLayout.h"
#include "stage/widgets/ProgressBar.h"

namespace zovav {

/// A catalogue level played as a bonus level of the campaign: none of the main levels' features, no end-of-level
/// scene, and every way out goes back to the campaign.
class BonusCollectionLevelInfoExtra final : public ILevelInfoExtra {
public:
    static constexpr const char* backgroundName = "backgrounds/bonus-level";

    /// A number outside 1 to 8 stands for the first.
    BonusCollectionLevelInfoExtra(int bonusLevelId, std::shared_ptr<const LevelInfo> levelInfo);

    const std::shared_ptr<const LevelInfo>& levelInfo() const override { return levelInfo_; }
    void onBeforePlayLevel() override {}
    void openNextSceneOnWin(LevelScene& scene, int score) override;
    void openNextSceneOnQuit(LevelScene& scene) override;
    void openNextSceneOnLose(LevelScene& scene) override;
    LevelAssistanceType assistanceType() const override { return LevelAssistanceType::None; }
    AssistanceLevel assistanceLevel() const override { return AssistanceLevel::Normal; }
    bool canBeHard() const override { return false; }
    std::string getLevelPopUpTitle() const override;
    bool isMainLevel() const override { return false; }
    int getDisplayedLevelId() const override { return bonusLevelId_; }
    const Sprite* getLevelBackground() const override;
    const std::shared_ptr<ResourceHolder>& getResourcesHolder() const override { return resourceHolder_; }

    int bonusLevelId() const { return bonusLevelId_; }

private:
    int bonusLevelId_;
    std::shared_ptr<const LevelInfo> levelInfo_;
    std::shared_ptr<ResourceHolder> resourceHolder_;
};

/// The one feature of a bonus level.
class BonusCollectionMainFeature : public ILevelFeature {
public:
    std::unique_ptr<ILevelSceneDecorator> getLevelSceneDecorator() override;
    std::unique_ptr<ILoseLevelPopUpDecorator> getLoseLevelPopUpDecorator() override;
    std::unique_ptr<ILevelPopUpDecorator> getLevelPopUpDecorator() override;
};

/// Grandpa with the jar, who celebrates a won bonus level.
class BonusCollectionLevelSceneComponent : public LevelFeatureComponent {
public:
    void onRegisteredOnScene() override { girlEndLevel->setVisible(false); }

    Bound<GirlEndLevel> girlEndLevel{this, "grandpaEndLevel"};
};

class BonusCollectionSceneDecorator : public ILevelSceneDecorator {
public:
    void setScene(LevelScene& levelScene) override;
    LevelFeatureDelayedAction getLevelWinAnimation() override;

private:
    Handle<LevelScene> scene_;
    Handle<BonusCollectionLevelSceneComponent> component_;
};

/// The campaign's progress on the pre-level pop-up: the levels passed out of eight and its three prizes.
class BonusLevelPopupComponent : public LevelFeatureComponent {
public:
    enum class EventGiftState { ToReceive = 1, Received };

    void onRegisteredOnScene() override { bonusCollectionProgressBar_->node().setActive(false); }
    void show(LevelPopUp& popUp);

private:
    Bound<ProgressBar> bonusCollectionProgressBar_{this, "bonusCollectionProgressBar"};
    std::array<Bound<StateLayout>, 3> bonusCollectionGifts_{
        Bound<StateLayout>{this, "gift1"}, Bound<StateLayout>{this, "gift2"}, Bound<StateLayout>{this, "gift3"}};
};

class BonusCollectionLevelPopUpDecorator : public ILevelPopUpDecorator {
public:
    void initPopUp(LevelPopUp& popUp) override;
};

/// On the lose pop-up: the campaign's lives, one of which giving up costs.
class BonusCollectionLoseLevelPopUpComponent : public LevelFeatureComponent {
public:
    enum class BonusCollectionMode { Standard = 1, RemainingLives };
    enum class BonusCollectionLifeActivity { Active = 1, Unactive };

    void onRegisteredOnScene() override {}
    void show(LoseLevelPopUp& popUp);
    void showRemainingLives(int lives);

private:
    Bound<StateLayout> bonusCollectionStateLayout_{this, "bonusCollectionStateLayout"};
    std::array<Bound<StateLayout>, 3> plates_{Bound<StateLayout>{this, "plate1"}, Bound<StateLayout>{this, "plate2"},
                                              Bound<StateLayout>{this, "plate3"}};
};

/// The first attempt to give up shows the lives that are left; only the second gives up.
class BonusCollectionLoseLevelPopUpDecorator : public ILoseLevelPopUpDecorator {
public:
    void initLoseLevelPopUp(LoseLevelPopUp& popUp) override;
    bool onCloseClick(LoseLevelPopUp& popUp) override;

private:
    Handle<BonusCollectionLoseLevelPopUpComponent> component_;
    bool closeIndex_ = false;
};

} // namespace zovav
