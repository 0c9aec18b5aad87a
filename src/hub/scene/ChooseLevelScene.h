#pragma once

#include "hub/scene/PlayButton.h"
#include "level/HubParams.h"
#include "level/LevelRoute.h"
#include "shell/scenes/GameScene.h"
#include "tutorials/hub/TutorialHub.h"
#include "world/map/WorldRenderer.h"
#include "world/tasks/TasksActionViewer.h"
#include "world/tasks/dialogs/MainDialogViewer.h"

namespace zovav {

/// The hub: the house and garden with the game's buttons round them. The start-up opens it and every level returns
/// to it.
class ChooseLevelScene : public GameScene, public IHubScene, public ITutorialHub {
public:
    using Params = HubParams;

    static LoadingTaskPtr getLoadingTask(const Params& params = {});

    const Params& params() const override { return params_; }
    bool canBakeAllPopUps() const override { return true; }

    /// The road from the play button: the paywall, then `openLevelPopUp`.
    void onLevelClick(int levelId);
    /// Takes that road for the player's next level, or says that there is none yet.
    void openNextLevelPopUp() override;
    /// After a level: the tasks when there is something new to do with them, otherwise the next level.
    void afterLevelRoute();
    /// The in-game routes, then the tasks pop-up; once not at all after `noNextTaskPopUp` is set.
    void openTasksPopUp();
    /// The tasks pop-up is about to open: the arrows that lead to it have done their work.
    void onTaskPopUpOpened();
    /// The tasks pop-up has closed: with its play button for that level, otherwise with 0, which leaves the player
    /// on the hub with the play button's arrow on the first levels.
    void onTaskPopUpClosed(int levelId);
    /// Opens the pre-level pop-up and hands it to `callback`. Without a life, or without the level's data, it shows
    /// why not and answers false.
    bool openLevelPopUp(int levelId, LevelPopUp::Params args = {}, GenericCallback<LevelPopUp&> callback = {}) override;
    /// The road of every pre-level pop-up of the hub, which keeps it to one at a time.
    LevelRoute& levelRoute() { return levelRoute_; }

    GameScene& hubScene() override { return *this; }
    Node& playButtonNode() override { return playButton->node(); }
    CallbackVoid& playButtonHook() override { return playButton->hookOnClick; }
    void hideTutorialArrows() override;
    void skipNextTasksPopUp() override { noNextTaskPopUp = true; }
    void setButtonsAlwaysHidden(bool hidden) override;

    Bound<PlayButton> playButton{this, "playButton"};
    Bound<WorldRenderer> worldRenderer{this, "world"};
    Bound<MainDialogViewer> mainDialogViewer{this, "mainDialogViewer"};
    Bound<TasksActionViewer> tasksActionViewer{this, "tasksActionViewer"};

    /// Set by an intro that has opened the tasks itself, or shown its own pop-up; it holds until the launch chain ends.
    bool noNextTaskPopUp = false;

protected:
    LoadingTaskPtr getBeforeStartLoadingTask() override;
    void onStartFullyVisible() override;
    void onUpdate(float seconds) override;
    /// Moves the game to the background, as on a phone.
    void onBack() override;

private:
    void initButtons();
    void initScenes();
    void showOnLaunch();
    void showLaunchPopUps();

    void onLivesClick();
    void onPopUpPlayClick(const LevelPtr& level, const std::vector<Booster>& boosters);
    void onCollectionInProgressClick();

    /// Whether the buttons may come back when no scene or dialog plays.
    bool mayShowButtons() const;

    Params params_;
    LevelRoute levelRoute_;
    bool buttonsAlwaysHidden_ = false;
    /// The columns of buttons are faded out for a pop-up that stands beside its window.
    bool sidesCleared_ = false;
};

} // namespace zovav
