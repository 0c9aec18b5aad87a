#pragma once

#include "level/features/LevelFeatureComponent.h"
#include "level/popups/StartingBoosterPanel.h"
#include "shell/popups/PopUp.h"

namespace zovav {

/// Shown before every attempt at a level. It neither takes a life nor opens the level: its opener does both, on
/// `signalPlayClick`. Open it through a `LevelRoute`.
class LevelPopUp : public PopUp, public ILevelFeatureScene {
public:
    enum class Mode { OpenLevel = 0, LoseLevel = 1, Quit = 3 };
    enum class LevelHardNormal { Hard = 1, Normal };
    enum class AdditionalEventLayout { None = 1, BonusCollection, BirdTree };

    struct Params {
        /// It must have level data.
        LevelPtr level{};
        Mode mode = Mode::OpenLevel;
        bool showTutorialArrow = false;
        /// Opened by a tutorial, so it fades in where it is rather than flying in.
        bool tutorialMode = false;
    };

    static PopUpRequest<LevelPopUp> createPopUp(GameScene& parent, Params params);
    void init(const Params& params);
    void onPlayClick();

    /// What the level is to start with, once `signalPlayClick` has been raised.
    const std::vector<Booster>& selectedBoosters() const { return startingBoosterPanel->boostersToUse(); }

    Mode getLevelPopUpMode() const { return params_.mode; }
    bool isLevelPopUpTutorial() const { return params_.showTutorialArrow; }
    const LevelInfo& getLevelInfo() const { return *params_.level->levelInfo(); }
    void setAdditionalEventMode(AdditionalEventLayout layout) { additionalEventLayout_->setState(layout); }
    LevelFeatureComponentsHolder featureComponents() const override { return LevelFeatureComponentsHolder(*this); }

    Signal<> signalPlayClick;
    Bound<StartingBoosterPanel> startingBoosterPanel{this, "startingBoosterPanel"};
    Bound<CandyButton> playButton{this, "playButton"};

private:
    void showTitle();
    void initAimsIcons();

    Bound<CandyButton> retryButton_{this, "retryButton"};
    Bound<Label> hardTitle_{this, "hardTitle/title"};
    Bound<StateLayout> popUpStateLayout_{this, "popUpStateLayout"};
    Bound<StateLayout> popupHardNormalLayout_{this, "popupHardNormalLayout"};
    Bound<StateLayout> additionalEventLayout_{this, "additionalEventLayout"};
    Bound<Node> aimsIcons_{this, "aimsIcons"};
    Bound<Label> livesLabel_{this, "livesLabel"};
    Params params_;
    Decorators<ILevelPopUpDecorator> decorators_;
};

} // namespace zovav
