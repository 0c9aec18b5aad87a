#pragma once

#include "framework/core/Routine.h"
#include "shell/widgets/BlockGUI.h"
#include "tutorials/hub/TutorialHub.h"

namespace zovav {

class TaskIcon;
class Tutorial;

/// The first hub visit with stars to spend: the task button, its pop-up, then the play button. It holds the launch
/// chain for the rest of the visit, and keeps the map's heroes still while it runs.
class Tutorial_LevelClick : public Component {
public:
    static ChooseTutorialRunner onBeforeLevel(int level);
    static bool isTimeForTutorial(int nextLevel, int tutorialLevel);
    static void startTutorial(ITutorialHub& hub);

    explicit Tutorial_LevelClick(ITutorialHub& hub) : scene_(&hub) {}

    /// Null once it has ended.
    Tutorial* activeOverlay() const { return tutorial_.get(); }
    bool isEnded() const { return scene_ == nullptr; }

protected:
    /// The hub has closed on it, through a level opened some other way.
    void onDestroy() override;

private:
    void start();
    void showTasksButton();
    Routine showTasksOverlay();
    void showTasksPopUp();
    void onTaskPopUpClose();
    void onTaskFinished();
    void onTasksSkip();
    void showNextLevelTutorial();
    Routine showPlayOverlay();
    void clearOverlays();
    void disableActiveTutorial();
    void onEnd();

    ITutorialHub* scene_;
    Handle<Tutorial> tutorial_;
    std::optional<BlockGUI> blockGUI_;
    Handle<TaskIcon> taskIcon_;
    bool pointsAtPlay_ = false;
};

} // namespace zovav
