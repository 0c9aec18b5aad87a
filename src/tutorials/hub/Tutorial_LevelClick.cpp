/*
 * Leads the player from the task button through the tasks pop-up to the play button, before one
 * particular level. Each stage blocks the hub's interface except for its target and, two frames
 * later, puts a highlight on it. The ways out of the task stage meet in showNextLevelTutorial(),
 * which acts once, while onEnd() closes the whole tutorial. A null scene_ marks the end, so
 * callbacks that may arrive late test isEnded() before they touch the hub.
 */
#include "tutorials/hub/Tutorial_LevelClick.h"

#include "framework/core/EachSecond.h"
#include "framework/text/Translation.h"
#include "services/analytics/FirstSession.h"
#include "shell/scenes/GameScene.h"
#include "tutorials/hub/CircleStep.h"
#include "world/map/heroes/WorldHerosController.h"
#include "world/tasks/TaskIcon.h"
#include "world/tasks/TaskManager.h"
#include "world/tasks/TaskPopUp.h"
#include "world/tasks/TasksActionViewer.h"

namespace zovav {
namespace {

constexpr int kLevel = 2;

/// Of the button's half width.
constexpr float kTasksHole = 1.3f;
constexpr float kTasksArrow = 1.9f;
constexpr float kPlayHole = 1.2f;
constexpr float kPlayArrow = 1.4f;

} // namespace

ChooseTutorialRunner Tutorial_LevelClick::onBeforeLevel(int level) {
    // The launch chain's callback is dropped here, so this tutorial never resumes the chain.
    return {[](ITutorialHub& hub, const CallbackVoid&) { startTutorial(hub); },
            [level](int nextLevel) { return isTimeForTutorial(nextLevel, level); }};
}

bool Tutorial_LevelClick::isTimeForTutorial(int nextLevel, int tutorialLevel) {
    // Both levels must equal kLevel: onBeforeLevel(2) is due when the next level is 2 and there is
    // at least one star, while onBeforeLevel(3) is never due.
    return nextLevel == tutorialLevel && tutorialLevel == kLevel && TaskManager::Instance().getStarsQuantity() > 0;
}

void Tutorial_LevelClick::startTutorial(ITutorialHub& hub) {
    auto& tutorial = hub.hubScene().node().addChild("levelClickTutorial").add<Tutorial_LevelClick>(hub);
    EachSecond::onNextFrame(&tutorial, [&tutorial] { tutorial.start(); });
}

void Tutorial_LevelClick::start() {
    showTasksButton();
}

void Tutorial_LevelClick::showTasksButton() {
    taskIcon_ = scene_->hubScene().node().findFirst<TaskIcon>();
    if (!taskIcon_) {
        // Without tasks there is nothing to point at but the level.
        showNextLevelTutorial();
        return;
    }
    // A static switch that outlives the component: disableActiveTutorial() or onDestroy() has to
    // turn it back, or the heroes stay off.
    WorldHerosController::isTurnedOff = true;
    blockGUI_.emplace(scene_->hubScene().node());
    blockGUI_->ignoreLayer(taskIcon_->node());
    // The block is already in place while the routine waits, so the interface is held during the
    // two frames before the highlight appears.
    startRoutine(this, showTasksOverlay());
    if (Node* arrow = taskIcon_->find("arrow")) {
        arrow->setActive(false);
    }
    FirstSession::logFirstSessionStep(FirstSessionEvent::Task1_HighlightTaskButton);
}

Routine Tutorial_LevelClick::showTasksOverlay() {
    co_await nextFrame();
    co_await nextFrame();
    // The icon may have gone during the two frames, so the handle is tested again before its node
    // is measured.
    if (!taskIcon_) {
        co_return;
    }
    const float e = taskIcon_->node().worldRect().width() / 2;
    // Sizes follow the icon: at a width of 200, e is 100, the hole's radius 130 and the arrow's
    // offset (190, 190).
    tutorial_ = showCircleStep(scene_->hubScene(), taskIcon_->node(),
                               {.radius = glm::vec2(kTasksHole * e),
                                .arrowOffset = glm::vec2(kTasksArrow * e),
                                .text = Translation::_("Let's click here to view active tasks!"),
                                .config = {.hintPosition = TutorialHintPosition::UpperEdge,
                                           .textBlockDesign = TutorialTextBlockDesign::NoContinueButtonRight,
                                           .tutorialArrow = TutorialArrowConfig{.arrowAngle = 45, .arrowSize = 200}}});
    if (tutorial_) {
        // Skip gives up only the task stage and moves on to the play button; continue ends the
        // whole tutorial.
        tutorial_->signalSkipTutorialClick.add(this, &Tutorial_LevelClick::onTasksSkip);
        tutorial_->signalContinueTutorialClick.add(this, &Tutorial_LevelClick::onEnd);
    }
    // Set even when no overlay came up, so a tap on the icon still carries the tutorial on.
    taskIcon_->hookOnClick = owned(this, [this] { showTasksPopUp(); });
    if (auto* scenes = scene_->hubScene().node().findFirst<TasksActionViewer>()) {
        scenes->signalOnTaskFinished.add(this, &Tutorial_LevelClick::onTaskFinished);
    }
}

void Tutorial_LevelClick::showTasksPopUp() {
    if (isEnded()) {
        return;
    }
    clearOverlays();
    scene_->skipNextTasksPopUp();
    // Closing the pop-up, lacking stars or having the request dropped all lead to the play button.
    // More than one of these may arrive, and pointsAtPlay_ lets only the first through.
    TaskPopUp::createPopUp(scene_->hubScene(), {.showTutorialArrow = true,
                                                .onUserInitiatedClose = owned(this, [this] { onTaskPopUpClose(); }),
                                                // The level is what this leads to: it has done its work.
                                                .onPlayClick = owned(this,
                                                                     [this] {
                                                                         // Copied first because onEnd() clears scene_ and
                                                                         // destroys the node. If the tutorial had already
                                                                         // ended, the copy is null and no level is opened.
                                                                         ITutorialHub* hub = scene_;
                                                                         onEnd();
                                                                         if (hub) {
                                                                             hub->openNextLevelPopUp();
                                                                         }
                                                                     }),
                                                .onNotEnoughStars = owned(this, [this] { showNextLevelTutorial(); })})
        .onDropped(owned(this, [this] { showNextLevelTutorial(); }));
}

void Tutorial_LevelClick::onTaskPopUpClose() {
    showNextLevelTutorial();
}

void Tutorial_LevelClick::onTaskFinished() {
    showNextLevelTutorial();
}

void Tutorial_LevelClick::onTasksSkip() {
    // Turns the heroes back on and unhooks the icon now; the other routes to the play button leave
    // both until onEnd().
    disableActiveTutorial();
    showNextLevelTutorial();
}

void Tutorial_LevelClick::showNextLevelTutorial() {
    // The order matters: pointsAtPlay_ is raised only while the tutorial runs, and each later call
    // returns here.
    if (isEnded() || std::exchange(pointsAtPlay_, true)) {
        return;
    }
    if (auto* scenes = scene_->hubScene().node().findFirst<TasksActionViewer>()) {
        scenes->signalOnTaskFinished.remove(this);
    }
    clearOverlays();
    blockGUI_.emplace(scene_->hubScene().node());
    blockGUI_->ignoreLayer(scene_->playButtonNode());
    startRoutine(this, showPlayOverlay());
}

Routine Tutorial_LevelClick::showPlayOverlay() {
    co_await nextFrame();
    co_await nextFrame();
    // The tutorial may end during the wait, and scene_ is dereferenced just below.
    if (isEnded()) {
        co_return;
    }
    Node& button = scene_->playButtonNode();
    const float e = button.worldRect().width() / 2;
    // A button 300 wide gives e = 150, a hole of radius 180 and an arrow offset of (-210, 210).
    tutorial_ = showCircleStep(scene_->hubScene(), button,
                               {.radius = glm::vec2(kPlayHole * e),
                                .arrowOffset = {-kPlayArrow * e, kPlayArrow * e},
                                .text = Translation::_("Let's click here to open the Level!"),
                                .config = {.hintPosition = TutorialHintPosition::Center,
                                           .textBlockDesign = TutorialTextBlockDesign::WithContinueButton,
                                           .tutorialArrow = TutorialArrowConfig{.arrowAngle = 135, .arrowSize = 200},
                                           .showSkip = false}});
    if (tutorial_) {
        tutorial_->signalSkipTutorialClick.add(this, &Tutorial_LevelClick::onEnd);
        tutorial_->signalContinueTutorialClick.add(this, &Tutorial_LevelClick::onEnd);
    }
    scene_->playButtonHook() = owned(this, [this] { onEnd(); });
    scene_->hideTutorialArrows();
}

void Tutorial_LevelClick::clearOverlays() {
    closeTutorialStep(tutorial_, blockGUI_);
}

void Tutorial_LevelClick::disableActiveTutorial() {
    WorldHerosController::isTurnedOff = false;
    clearOverlays();
    if (taskIcon_) {
        taskIcon_->hookOnClick = nullptr;
    }
}

void Tutorial_LevelClick::onEnd() {
    if (isEnded()) {
        return;
    }
    disableActiveTutorial();
    stopRoutines(this);
    // The hook is reached through scene_, so it is cleared before the pointer. The pointer goes
    // before destroy(), which makes onDestroy() do nothing after a regular end.
    scene_->playButtonHook() = nullptr;
    scene_ = nullptr;
    node().destroy();
}

void Tutorial_LevelClick::onDestroy() {
    if (!isEnded()) {
        // Only the static switch is put back; the hooks on the icon and the play button are left
        // as they are.
        WorldHerosController::isTurnedOff = false;
        scene_ = nullptr;
    }
}

} // namespace zovav
