#pragma once

#include "level/features/LevelFeatureComponent.h"
#include "level/features/LevelFeatures.h"
#include "level/popups/AimLevelPopUp.h"
#include "match3/engine/Booster.h"
#include "shell/scenes/GameScene.h"

namespace zovav {

class BasicAnimation;
class BoosterPanel;
class LevelLoseLogic;
class MouseInput;
class ScorePanel;
class SettingsPanel;
class ShuffleMatch3Input;
class SkipPanel;
class SpriteWidget;
class VevidOrare3Core;

enum class LevelEndType { WinLevel, Quit, LoseLevel };

/// The scene in which one attempt at a level is played. It joins the rules, the board and the panels, and leads the
/// three ways out; where each of those ends is up to the level's kind.
class LevelScene : public GameScene, public ILevelFeatureScene {
public:
    struct Params {
        LevelPtr level;
        /// Already paid for.
        std::vector<Booster> startingBoosters{};
        /// Plays in place of the player's pointer.
        std::shared_ptr<ShuffleMatch3Input> customInput{};
        /// Starts without showing the aims first.
        bool noTaskPopUp = false;
    };

    LevelScene();
    ~LevelScene() override;

    /// The level's pictures must be loaded by the time it runs.
    static LoadingTaskPtr getLoadingTask(const Params& params, const Callback<LevelScene>& callback = {});

    /// Opens it behind the level's loading screen. Taking a life is up to the caller.
    static void openScene(const Params& params);

    const LevelPtr& currentLevel() const { return params_.level; }
    LevelFeatureComponentsHolder featureComponents() const override { return LevelFeatureComponentsHolder(*this); }

    /// The game. It exists from before the scene is shown.
    VevidOrare3Core& manager() const { return *manager_; }
    bool hasGame() const { return manager_ != nullptr; }

    /// Switch the settings and the boosters off and on. Counted.
    void blockUI();
    void unblockUI();

    /// False once the end scene has been asked for, or another scene has taken over.
    bool isSceneActive() const { return !hideStarted_ && isActive(); }

    /// With all that the rules have counted so far, whether or not it has been shown.
    int getFinalScore() const;

    /// Raised when a lost level goes on with more moves.
    Signal<>& signalMovesAdded() const;

    /// Only the first call does anything.
    void openEndLevel(LevelEndType endType, int score);

    Bound<SpriteWidget> spriteBackground;
    Bound<BasicAnimation> animation;
    Bound<MouseInput> userInput;
    Bound<SettingsPanel> settingsPanel;
    Bound<ScorePanel> panel;
    Bound<BoosterPanel> boosterPanel;

protected:
    /// Attributes: `loseSound`, `startSound`, `startLength` (its seconds), `winSound`, `music`.
    void configure(Attributes& attributes) override;
    LoadingTaskPtr getBeforeStartLoadingTask() override;
    void onStartFullyVisible() override;
    void onResize() override;
    void onDestroy() override;

private:
    void init(const Params& params);
    void layOut();
    void setUp();
    void initTable();
    void listenToGame();
    void initScorePanel();
    void initAdditionalFeatures();
    Routine showAimLevelPopUp(AimLevelPopUp::Mode mode, CallbackVoid callback);
    Routine startGame();
    void onInitialAnimationFinished();

    void onWin();
    Routine saveWin();
    void onWinLevelGone();
    void playWinAnimations();
    void onSkipClick();
    void onWinBonusScoreAdded();

    void onLose(bool canBuyMoves);
    void pressedQuitButton();

    /// False if a way out has been taken already.
    bool startExit() { return !std::exchange(exitStarted_, true); }

    Bound<SkipPanel> skipPanelViewer_;
    Bound<Node> boardPlace_{this, "boardPlace"};
    Bound<Node> leftSide_{this, "leftSide"};
    Bound<Node> rightSide_{this, "rightSide"};
    Bound<Node> skipPlace_{this, "skipPlace"};
    std::string soundLevelLose_;
    std::string soundLevelStart_;
    float levelStartSeconds_ = 0;
    std::string soundLevelWin_;
    std::string soundBackgroundLevel_;

    Params params_;
    std::unique_ptr<VevidOrare3Core> manager_;
    Decorators<ILevelSceneDecorator> decorators_;
    std::unique_ptr<LevelLoseLogic> loseLogic_;
    /// Shows the bonus for the moves left, which is counted as soon as the level is won.
    CallbackVoid playBonusScore_;
    ListenerId initialAnimationListener_ = ListenerId::None;
    /// The level has been won or quit, and whatever the board does from now on no longer counts.
    bool isOutcomeKnown_ = false;
    bool exitStarted_ = false;
    bool hideStarted_ = false;
};

} // namespace zovav
