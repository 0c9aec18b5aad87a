/*
 * Steers a new player through the first launch and the first levels. `redirectOnStart` swaps the
 * hub's loading for a story followed by the hub, whose custom route plays the welcome dialog and
 * then opens level 1. These steps are chained by callbacks, so each early exit must still call its
 * callback or the start-up stalls. Dialogs hold the map's heroes through a shared static flag,
 * which a component on the scene clears again. The rest decides which arrow to show and what
 * follows a finished task.
 */
#include "tutorials/TutorialManager.h"

#include "framework/core/EachSecond.h"
#include "framework/loading/LoadingTaskList.h"
#include "framework/loading/LoadingTasks.h"
#include "level/LevelManager.h"
#include "level/end/Stars.h"
#include "level/scene/LevelScene.h"
#include "platform/Log.h"
#include "services/analytics/FirstSession.h"
#include "shell/scenes/GameScene.h"
#include "shell/scenes/LoadingScene.h"
#include "world/map/WorldHolder.h"
#include "world/map/heroes/AliceHero3D.h"
#include "world/map/heroes/WorldHerosController.h"
#include "world/tasks/GameStoryPopUp.h"
#include "world/tasks/TaskManager.h"
#include "world/tasks/dialogs/MainDialogViewer.h"

namespace zovav {
namespace {

constexpr int kFirstLevel = 1;
// Inclusive: arrows can still show while level 4 is the next one.
constexpr int kLastLevelWithArrows = 4;
constexpr const char* kWelcomeDialog = "welcome-intro";

/// Holds the map's heroes still while a dialog plays, and lets them go when it ends or when its scene closes first.
class HeroesHold : public Component {
public:
    void hold() { held_ = WorldHerosController::isTurnedOff = true; }
    void release() {
        // Clears the flag once per hold. After an explicit release the destructor finds `held_`
        // false and leaves the flag alone, in case another hold has set it since.
        if (std::exchange(held_, false)) {
            WorldHerosController::isTurnedOff = false;
        }
    }

    ~HeroesHold() override { release(); }

private:
    bool held_ = false;
};

} // namespace

LoadingTaskPtr TutorialManager::redirectOnStart(const HubTask& hub) {
    return playerNextLevel() == kFirstLevel ? onFirstLaunch(hub) : nullptr;
}

LoadingTaskPtr TutorialManager::onFirstLaunch(const HubTask& hub) {
    LoadingTaskPtr story = LoadingTaskSimple::create([](const CallbackVoid& done) {
        GameScene* scene = GameScene::activeScene();
        // With no scene to show the story on, the task finishes at once so that loading can go on
        // to the hub.
        if (!scene) {
            return done();
        }
        GameStoryPopUp::create(*scene).then([done](GameStoryPopUp& popUp) {
            FirstSession::logFirstSessionStep(FirstSessionEvent::GameStory_Started);
            popUp.signalOnClose.add(&popUp, [done] {
                FirstSession::logFirstSessionStep(FirstSessionEvent::GameStory_Finished);
                // Waiting a frame lets the pop-up's close signal finish before loading moves on,
                // instead of continuing from inside its handler.
                EachSecond::onNextFrame(done);
            });
        });
    });
    // `hub` is captured by value because the task runs after this function has returned and its
    // reference parameter may be gone.
    LoadingTaskPtr opening = LoadingTaskDelayed::create([hub] {
        AliceHero3D::isWelcomeMade = true;
        HubParams params;
        params.customRoute = [](GameScene& scene) { showDialog(scene, kWelcomeDialog, openFirstLevel); };
        return hub(std::move(params));
    });
    return LoadingTaskList::create({{story, 30}, {opening, 70}});
}

void TutorialManager::showDialog(GameScene& scene, const std::string& id, const CallbackVoid& callback) {
    AliceHero3D::isWelcomeMade = true;
    const WorldHolder* holder = WorldHolder::existing();
    // Each link may be missing: the world holder, its dialogs, or the dialog of this id. In all
    // these cases the callback runs at once, so the first launch still reaches level 1.
    const SerDialog* dialog = holder && holder->dialogs ? holder->dialogs->getDialog(id) : nullptr;
    const std::vector<MainDialogViewer*> viewers = scene.node().findAll<MainDialogViewer>();
    if (!dialog || viewers.empty()) {
        return callIfSet(callback);
    }
    FirstSession::logFirstSessionStep(FirstSessionEvent::InitialDialog_DialogStart);
    // The hold sits on a child node of the scene, so closing the scene destroys it and its
    // destructor frees the heroes even if the dialog never ends.
    HeroesHold& hold = scene.node().addChild("dialogHeroesHold").add<HeroesHold>();
    hold.hold();
    Handle<HeroesHold> held = &hold;
    Handle<MainDialogViewer> viewer = viewers.front();
    // The dialog is copied into the callback, which then does not depend on the holder still
    // having it a frame later. The viewer and the hold are kept as handles because the scene may
    // close in between.
    EachSecond::onNextFrame([viewer, held, shown = *dialog, callback] {
        // Shared by both ways out: the dialog has ended, or the viewer is gone. Each of them logs
        // the finish step and continues the chain.
        const auto finish = [held, callback] {
            if (held) {
                // Released explicitly, so the heroes are free before the callback runs, whenever
                // the node itself is torn down.
                held->release();
                held->node().destroy();
            }
            FirstSession::logFirstSessionStep(FirstSessionEvent::InitialDialog_DialogFinished);
            callIfSet(callback);
        };
        if (!viewer) {
            return finish();
        }
        viewer->startDialog(shown, [finish](bool) { finish(); });
    });
}

void TutorialManager::openFirstLevel() {
    // Without a welcome the hub's route comes while the start-up's loading is still closing, which admits no other.
    if (LoadingScene::IsInteractiveLoadingActive()) {
        // Tries again each frame until the loading has closed. The step below is logged after this
        // check, so waiting does not log it twice.
        EachSecond::onNextFrame(openFirstLevel);
        return;
    }
    FirstSession::logFirstSessionStep(FirstSessionEvent::Level1_StartLoading);
    LevelScene::openScene({.level = LevelManager::Instance().getMainLevelInfo(kFirstLevel)});
}

bool TutorialManager::redirectOnLevelWin(int levelId) {
    if (levelId != kFirstLevel) {
        return false;
    }
    LevelManager::openChooseLevelScene();
    return true;
}

bool TutorialManager::isTimeToShowPlayArrow() {
    return StarBalance::Instance().stars() == 0 && playerNextLevel() <= kLastLevelWithArrows;
}

bool TutorialManager::isTimeToShowTasksArrow() {
    // Within the first levels exactly one arrow applies. With level 3 next, 0 stars show the play
    // arrow and 2 stars the tasks arrow; with level 5 next, neither shows.
    return !isTimeToShowPlayArrow() && playerNextLevel() <= kLastLevelWithArrows;
}

void TutorialManager::logChangeNickName() {
    FirstSession::logFirstSessionStep(FirstSessionEvent::Task1_NicknameReady);
}

SignalVoid& TutorialManager::signalOnTaskFinished() {
    // Created on first use and shared by all callers, so listeners can subscribe without regard to
    // static initialisation order.
    static SignalVoid signal;
    return signal;
}

std::function<void(int)>& TutorialManager::followTask() {
    // Empty until someone assigns it, so it has to be tested before it is called.
    static std::function<void(int)> follow;
    return follow;
}

void TutorialManager::onTaskFinished(const SerTask& task) {
    // Holiday tasks and ids of 0 or below end here: no tutorial follows and the signal is not
    // raised.
    if (TaskManager::isHolidayTask(task) || task.taskId <= 0) {
        return;
    }
    switch (task.taskId) {
        case kTaskAsksPlayerName:
        case kTaskAsksDogName:
        case 18:
        case 44:
            // These tasks return even when no follower is set, so the signal is never raised for
            // them.
            if (followTask()) {
                followTask()(task.taskId);
            }
            return;
        default: signalOnTaskFinished().raise();
    }
}

} // namespace zovav
