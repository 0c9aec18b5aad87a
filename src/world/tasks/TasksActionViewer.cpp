/*
 * Plays a task's scene by running its list of steps one after another, each step being handed the
 * callback that starts the next. A scene is opened by one of the public show or continue methods,
 * which turn a second scene away, set the shared state in startScene and go on through
 * showNextTask until callCallback gives the map, the heroes and the input back. The scene number
 * grows at the start and at the end of a scene, so a late callback from an earlier one no longer
 * matches and does nothing. Lasting changes of the map go to TaskManager before they are drawn.
 * executeTasks runs a separate list with its own index.
 */
#include "world/tasks/TasksActionViewer.h"

#include "backend/actions/ApiPendingActions.h"
#include "framework/core/EachSecond.h"
#include "platform/Log.h"
#include "services/push/PushNotificationsManager.h"
#include "shell/resources/SoundManager.h"
#include "shell/scenes/GameScene.h"
#include "world/map/GroupStates.h"
#include "world/map/IsoInput.h"
#include "world/map/IsoTransform.h"
#include "world/map/Isometric.h"
#include "world/map/WorldHolder.h"
#include "world/map/WorldRenderer.h"
#include "world/map/heroes/Hero3D.h"
#include "world/map/heroes/WorldHerosController.h"
#include "world/map/walking/Graph.h"
#include "world/map/walking/WalkController.h"
#include "world/tasks/ChooseDecorRoute.h"
#include "world/tasks/SomeTimeLaterViewer.h"
#include "world/tasks/TaskHeroSteps.h"
#include "world/tasks/dialogs/MainDialogViewer.h"

#include <fmt/format.h>
#include <glm/geometric.hpp>

namespace zovav {
namespace {

constexpr std::string_view kSoundChangeState = "sparkle";
// Handed to speech.stopAll when a scene starts and when the some-time-later card comes up.
constexpr float kStopBubblesTime = 0.2f;
/// How far along its route, in map units, a character who comes into a scene starts before its goal: its walk in
/// lasts about a second, where from across the garden it would leave the shot empty for half a minute.
constexpr float kEntryWalk = 1.2f;
/// How far apart two characters stand at the least, so that one never comes in inside another.
constexpr float kPersonalSpace = 0.9f;
/// How long a scene that ends on a change of the map goes on, so that the change has grown in before the hub's
/// buttons and pop-ups come back over it.
constexpr float kLastChangeSeen = 2.2f;

// The viewer enabled last. An earlier one that is disabled afterwards finds another viewer here
// and leaves it in place.
Handle<TasksActionViewer> instance;

// Gives the name of a step type for the log: 1 is "MoveTo" and 18 is "DialogAutoAnimations". For
// 0, a negative number or 19 and above the result is null, and showOneAction then prints the
// number itself.
const char* typeName(int type) {
    // The position in the table is the type's number, so the order matters and the empty first
    // entry holds the place of 0.
    static constexpr const char* kNames[] = {"",
                                             "MoveTo",
                                             "SmallDialog",
                                             "HeroAction",
                                             "Delay",
                                             "SomeTimeLaterStart",
                                             "SomeTimeLaterHide",
                                             "ChangeState",
                                             "BigDialog",
                                             "ChangeStateChoose",
                                             "CameraFollowHero",
                                             "ChangeStateWithTimer",
                                             "ChangeStateTemporary",
                                             "HideHero",
                                             "MarkTaskDone",
                                             "CameraFocusOn",
                                             "GivePrize",
                                             "RotateTo",
                                             "DialogAutoAnimations"};
    return type > 0 && type < static_cast<int>(std::size(kNames)) ? kNames[type] : nullptr;
}

/// Whether a step of that type works on the scene's task: its group, its record or its prize.
bool needsTask(TaskActionType type) {
    // These steps read currentTask_ or record against it, so executeFrom passes over them when no
    // scene is playing. A new step type that uses the task has to be listed here too.
    switch (type) {
        case TaskActionType::ChangeState:
        case TaskActionType::ChangeStateChoose:
        case TaskActionType::ChangeStateWithTimer:
        case TaskActionType::ChangeStateTemporary:
        case TaskActionType::MarkTaskDone:
        case TaskActionType::GivePrize: return true;
        default: return false;
    }
}

/// The point `reach` short of the end of the walker's route to `to`, or none when the route is no longer.
std::optional<glm::vec3> entryPoint(WalkController& walker, const GraphVertex& to, float reach) {
    // Without a graph there is no route to ask for, and the result is none, as it is when no trace
    // is found.
    const std::unique_ptr<GraphTrace> trace = walker.graph() ? walker.getSupposedTrace(to) : nullptr;
    if (!trace) {
        return std::nullopt;
    }
    // The trace lists its vertices from the end backwards.
    std::vector<glm::vec3> backwards{trace->endPoint.point};
    for (const GraphVertex* vertex : trace->track) {
        backwards.push_back(vertex->position);
    }
    backwards.push_back(trace->startPoint.point);
    // Walks back from the goal, using up the reach piece by piece. With a reach of 1.2 and pieces
    // of 0.5 and 1.0 from the end, the first leaves 0.7, and the point lies 70% along the second.
    // A reach of 0 gives the goal itself.
    float left = reach;
    for (size_t i = 1; i < backwards.size(); ++i) {
        const glm::vec3 from = backwards[i - 1];
        const float length = glm::distance(from, backwards[i]);
        // A piece of no length is passed over, which also keeps the division below from dividing
        // by zero.
        if (length > 0 && length >= left) {
            return from + (backwards[i] - from) * (left / length);
        }
        left -= length;
    }
    return std::nullopt;
}

// Null when there is no world, when it has no dialogs or when the id is not found; both callers
// then log it and let the scene go on. The dialog is not owned here, so bigDialog takes a copy
// before it may have to wait.
const SerDialog* dialogOf(const SerTaskAction& action) {
    const WorldHolder* holder = WorldHolder::existing();
    return holder && holder->dialogs ? holder->dialogs->getDialog(action.dialogId()) : nullptr;
}

} // namespace

// Null while no viewer is enabled, so callers have to check.
TasksActionViewer* TasksActionViewer::Instance() {
    return instance.get();
}

void TasksActionViewer::onCreate() {
    showPanel(false);
}

void TasksActionViewer::onEnable() {
    instance = this;
    // The dialog viewer is given the same map, so that both work on one world.
    if (mainDialogViewer) {
        mainDialogViewer->worldRenderer = worldRenderer;
    }
    TaskManager::Instance().setScenePlayer(this, this);
}

void TasksActionViewer::onDisable() {
    if (instance.get() == this) {
        instance = nullptr;
    }
    // The manager is asked for only if it already exists, so that a shutdown does not create it.
    // The player is withdrawn only if it is still this viewer, since another one may have
    // registered since.
    if (TaskManager* manager = TaskManager::existing(); manager && manager->scenePlayer() == this) {
        manager->setScenePlayer(this, nullptr);
    }
}

void TasksActionViewer::onDestroy() {
    // May come after onDisable has already run. Both checks there then fail and nothing is
    // withdrawn twice.
    onDisable();
}

void TasksActionViewer::showPanel(bool shown) {
    if (Node* panel = find("uipanel")) {
        panel->setActive(shown);
    }
}

// Scenes

bool TasksActionViewer::refuse(const CallbackSuccess& done) const {
    // Has to be asked before startScene, which would overwrite the task and the callback of the
    // scene being played. True means the caller was turned away and `done` has already been told
    // false.
    if (!currentTask_) {
        return false;
    }
    Log::warning("A task's scene is playing already");
    callIfSet(done, false);
    return true;
}

void TasksActionViewer::onTasksStarted() {
    isSomeTimeLaterVisible_ = false;
    // Raised before the new task is stored and before the map is touched, so listeners run while
    // currentTask_ is still empty.
    signalOnTaskStarted.raise();
    if (worldRenderer) {
        WorldHerosController& heroes = worldRenderer->heroesController();
        heroes.pauseHeroesAnimations();
        // The garden's characters are cleared away for the scene, and its steps bring in those
        // they need. onTasksFinished shows them all again.
        heroes.hideAllHeroes();
        if (heroes.speech.stopAll) {
            heroes.speech.stopAll(kStopBubblesTime);
        }
    }
    if (input) {
        // The zoom and the blocked input last for the whole scene; both are undone in
        // onTasksFinished.
        input->setTemporaryZoomLevel(input->getMinZoomLevel());
        input->ignoreInput = true;
    }
}

void TasksActionViewer::startScene(const SerTask& task, size_t nextAction, CallbackSuccess done, bool editMode) {
    onTasksStarted();
    // Raised before any step runs, so the callers that copy scene_ after startScene hold the
    // number of their own scene.
    ++scene_;
    cameraPlaced_ = false;
    endsOnChange_ = false;
    currentTask_ = task;
    currentEditMode_ = editMode;
    // An index into the task's actions, not an id: the position of the step that showNextTask will
    // take next.
    nextTaskId_ = nextAction;
    callback_ = std::move(done);
    showPanel(true);
}

// Plays the whole list from its first step. Steps that take no time run before this returns, so
// with an empty list `done` is called from inside this call.
void TasksActionViewer::showTaskActions(const SerTask& task, CallbackSuccess done) {
    if (refuse(done)) {
        return;
    }
    startScene(task, 0, std::move(done), false);
    showNextTask();
}

void TasksActionViewer::showCustomTaskActions(const SerCustomTask& task, CallbackSuccess done) {
    showTaskActions(task, std::move(done));
}

void TasksActionViewer::continueTaskActionAfterTimer(const SerTask& task, CallbackSuccess done) {
    if (refuse(done)) {
        return;
    }
    // Finds the step after the first timed change. For MoveTo, ChangeStateWithTimer, BigDialog the
    // scene goes on at index 2, the dialog. Without a timed step the index is the size of the
    // list, so nothing is left to play and the scene closes.
    size_t next = task.actions.size();
    for (size_t i = 0; i < task.actions.size(); ++i) {
        if (task.actions[i].actionType() == TaskActionType::ChangeStateWithTimer) {
            next = i + 1;
            break;
        }
    }
    startScene(task, next, std::move(done), false);
    // Withdraws the notification that saveStateChangeWithTimer scheduled under the same task id,
    // as the player is already here.
    PushNotificationsManager::cancelConstructionPushNotification(task.taskId);
    const int scene = scene_;
    // The camera's travel may outlast the scene, so the step is played only if the number is still
    // the one copied above.
    const auto play = owned(this, [this, scene] {
        if (scene_ == scene) {
            showNextTask();
        }
    });
    // A task without a group, or one the map does not know, still plays the rest of its steps,
    // just without the camera's move.
    SerGroup* group = worldRenderer && task.groupId ? worldRenderer->getStateGroup(*task.groupId) : nullptr;
    if (!group) {
        return play();
    }
    GroupStates::hideTimer(*group);
    centerCameraOnGroup(*group, play);
}

void TasksActionViewer::showChangeVariationForTask(const SerTask& task, CallbackSuccess done) {
    if (refuse(done)) {
        return;
    }
    // Starting past the last step means that only the variation is shown: when it is done,
    // showNextTask finds nothing left and closes the scene. The edit flag also keeps callCallback
    // from reporting the task as finished.
    startScene(task, task.actions.size(), std::move(done), true);
    const SerTaskAction* variation = task.getVariationTask();
    const int scene = scene_;
    const auto after = owned(this, [this, scene] {
        if (scene_ == scene) {
            showNextTask();
        }
    });
    if (!variation) {
        return after();
    }
    // The true makes changeStateChoose take the price of an edit instead of that of a first
    // choice.
    showOneAction(*variation, true, after);
}

void TasksActionViewer::showNextTask() {
    const int scene = scene_;
    if (!currentTask_ || nextTaskId_ >= currentTask_->actions.size()) {
        // The flag is read and cleared in one go, so the wait happens once. currentTask_ stays set
        // while it lasts, so a new scene is still refused.
        if (currentTask_ && std::exchange(endsOnChange_, false)) {
            return EachSecond::waitSecondsInObject(this, kLastChangeSeen, owned(this, [this, scene] {
                                                       if (scene_ == scene) {
                                                           callCallback();
                                                       }
                                                   }));
        }
        return callCallback();
    }
    // The step is copied and the index moved on before it runs. A step may call its callback at
    // once, which enters this method again or ends the scene and drops the task together with its
    // list.
    const SerTaskAction action = currentTask_->actions[nextTaskId_++];
    const TaskActionType type = action.actionType();
    // Set anew by each step, so at the end it speaks for the last one only. A list ending in an
    // animated ChangeState waits; the same change followed by a Delay does not.
    endsOnChange_ =
        (type == TaskActionType::ChangeState || type == TaskActionType::ChangeStateTemporary) && action.animated();
    showOneAction(action, false, owned(this, [this, scene] {
                      if (scene_ == scene) {
                          showNextTask();
                      }
                  }));
}

// The single end of a scene. The task and the edit flag are taken out first, so that by the time
// the callback runs the viewer is free and a new scene can be started from it.
void TasksActionViewer::callCallback() {
    stopFollowing();
    std::optional<SerTask> task = std::exchange(currentTask_, std::nullopt);
    const bool wasEdit = std::exchange(currentEditMode_, false);
    // Puts out of use the callbacks still held by walks, waits and camera moves of the scene that
    // has just ended.
    ++scene_;
    showPanel(false);
    // Also for a scene that nobody waits for, as a long press's edit is: the map, the heroes and the hub's buttons
    // come back only here.
    if (task || callback_) {
        onTasksFinished();
    }
    if (callback_) {
        // Reports true even if some steps were passed over for want of a hero, a dialog or a
        // state; false is given only by refuse.
        takeAndCall(callback_, true);
    }
    // Uses the local copy, so the hook gets the task that ended even if the callback above has
    // started another scene. A changed decoration is not a finished task and is not reported.
    if (task && !wasEdit && hookOnTaskFinished) {
        hookOnTaskFinished(*task);
    }
}

void TasksActionViewer::onTasksFinished() {
    signalOnTaskFinished.raise();
    if (worldRenderer && worldRenderer->hasHeroesController()) {
        WorldHerosController& heroes = worldRenderer->heroesController();
        heroes.showAllHeroes();
        heroes.resumeHeroesAnimations();
    }
    if (input) {
        input->removeTemporaryZoomLevel();
    }
    // A list may bring up the some-time-later card and never hide it. It is taken down here, with
    // an empty callback because nothing waits for it.
    if (isSomeTimeLaterVisible_ && someTimeLaterViewer) {
        someTimeLaterViewer->hide({});
    }
    isSomeTimeLaterVisible_ = false;
    if (input) {
        input->ignoreInput = false;
    }
    // Writes the pending actions out as the scene ends, among them a prize that showPrizePopUp has
    // just queued.
    ApiPendingActions::Instance().forceSaveToStorage();
}

void TasksActionViewer::executeTasks(std::vector<SerTaskAction> actions, CallbackVoid done) {
    // The list is shared by the callbacks of its steps, so it lives until the last of them has
    // run. It has no scene number: it can run with or without a scene.
    executeFrom(std::make_shared<std::vector<SerTaskAction>>(std::move(actions)), 0, std::move(done));
}

void TasksActionViewer::executeFrom(std::shared_ptr<std::vector<SerTaskAction>> actions, size_t index,
                                    CallbackVoid done) {
    if (index >= actions->size()) {
        return callIfSet(done);
    }
    // The reference stays valid because this call's own pointer keeps the list alive, even if the
    // step goes on at once and the callback gives its pointer away.
    const SerTaskAction& action = (*actions)[index];
    // Without a scene, Delay, ChangeState, HideHero plays as Delay, HideHero: the middle step
    // would read a task that is not there.
    if (needsTask(action.actionType()) && !currentTask_) {
        Log::warning("No task for the step {}", typeName(action.type));
        return executeFrom(std::move(actions), index + 1, std::move(done));
    }
    showOneAction(action, false, owned(this, [this, actions, index, done = std::move(done)]() mutable {
                      executeFrom(std::move(actions), index + 1, std::move(done));
                  }));
}

// Steps

void TasksActionViewer::showOneAction(const SerTaskAction& action, bool editMode, CallbackVoid next) {
    if (!worldRenderer || !worldRenderer->drawn()) {
        Log::exception(
            std::runtime_error(fmt::format("WorldRenderer destroyed. Task:{}/{}",
                                           currentTask_ ? currentTask_->taskId : 0, action.toJSON().ToString())));
        return;
    }
    // Each branch passes `next` on or calls it, except ChangeStateWithTimer, which ends the scene
    // itself. There is no default branch, so a number outside the listed types falls through to
    // the warning below.
    switch (action.actionType()) {
        case TaskActionType::MoveTo: return moveTo(action, next);
        case TaskActionType::SmallDialog: return smallDialog(action, next);
        case TaskActionType::HeroAction: return TaskHeroSteps::heroAction(*worldRenderer, action, std::move(next));
        case TaskActionType::Delay: return EachSecond::waitSecondsInObject(this, action.time(), std::move(next));
        case TaskActionType::SomeTimeLaterStart: return showSomeTimeLater(action, std::move(next));
        case TaskActionType::SomeTimeLaterHide: return hideSomeTimeLater(std::move(next));
        case TaskActionType::ChangeState: return changeState(action, next);
        case TaskActionType::BigDialog: return bigDialog(action, next);
        case TaskActionType::ChangeStateChoose: return changeStateChoose(action, editMode, next);
        // Following takes no time of its own, so the next step starts at once and the camera goes
        // along with it.
        case TaskActionType::CameraFollowHero: followHero(action); return callIfSet(next);
        case TaskActionType::ChangeStateWithTimer: return changeStateWithTimer(action);
        case TaskActionType::ChangeStateTemporary: return changeStateTemporary(action, next);
        case TaskActionType::HideHero:
            worldRenderer->heroesController().hideHero(action.heroId());
            return callIfSet(next);
        case TaskActionType::MarkTaskDone:
            // Only records the task as done; the look of the map does not change.
            saveStateChange(TaskManager::ServerID_Done, TaskManager::PricingMode::NoDecor);
            return callIfSet(next);
        case TaskActionType::CameraFocusOn: return centerCameraOn(action, std::move(next));
        case TaskActionType::GivePrize: return showPrizePopUp(action, std::move(next));
        case TaskActionType::RotateTo: return TaskHeroSteps::rotateTo(*worldRenderer, action, next);
        case TaskActionType::DialogAutoAnimations:
            // Meant for the phrases of a dialog; in a task's own list it is passed over.
            Log::warning("A dialog's step in a task's list is skipped");
            return callIfSet(next);
    }
    // An unknown step does not stop the scene: it is logged by name or number and the next one
    // follows.
    const char* name = typeName(action.type);
    Log::warning("Unsupported action type={}", name ? std::string(name) : std::to_string(action.type));
    callIfSet(next);
}

void TasksActionViewer::moveTo(const SerTaskAction& action, const CallbackVoid& next) {
    const Hero3D* waiting = worldRenderer->heroesController().getHero(action.heroId());
    // Read before sceneHero is called, so it tells how the character stood before this step asked
    // for it. Outside a scene nobody counts as entering.
    const bool entering = currentTask_ && waiting && waiting->isTemporaryHidden();
    Hero3D* hero = TaskHeroSteps::sceneHero(*worldRenderer, action.heroId());
    if (!hero) {
        return callIfSet(next);
    }
    const SerWorld* world = worldRenderer->world();
    GraphVertex* vertex = world && world->graph ? world->graph->getVertexByTrackId(action.trackId()) : nullptr;
    if (!vertex || !hero->walkContorller) {
        Log::warning("Vertex not found {}", action.trackId());
        return callIfSet(next);
    }
    WalkController& walker = *hero->walkContorller;
    const auto target = static_cast<WalkTargetAction>(action.walkTargetAction());
    // A scene that has not put the camera anywhere yet opens on its first character.
    if (!cameraPlaced_ && currentTask_ && input) {
        cameraPlaced_ = true;
        input->followTransform(walker.isoTr.get());
    }
    // Without this flag there is no walk: the character is put at its goal, the followed camera is
    // brought up to date after the jump, and the scene goes on.
    if (!action.valBool1) {
        walker.walkToGraphVertexImmediate(*vertex, target);
        if (input) {
            input->updateFollow(true);
        }
        return callIfSet(next);
    }
    if (entering && walker.isoTr) {
        const std::vector<Hero3D*> others = worldRenderer->heroesController().getVisibleHeroes();
        const auto isClear = [&](const glm::vec3& point) {
            // The character itself may be among the visible ones by now, so it is left out; so are
            // those that have no walker or no position.
            return std::ranges::none_of(others, [&](const Hero3D* other) {
                return other != hero && other->walkContorller && other->walkContorller->isoTr &&
                       glm::distance(other->walkContorller->isoTr->Position(), point) < kPersonalSpace;
            });
        };
        // Where someone already stands on the last stretch, the character comes in nearer its goal, or at it.
        std::optional<glm::vec3> start;
        // Tries 1.2, 0.6 and 0 units before the goal. If someone stands 0.5 from the first point,
        // that is under 0.9 and the second is tried. A route of 1 unit has no point for 1.2 but
        // has one for 0.6. If none will do, the character walks from where it is.
        for (const float reach : {kEntryWalk, kEntryWalk / 2, 0.0f}) {
            start = entryPoint(walker, *vertex, reach);
            if (start && isClear(*start)) {
                break;
            }
            start.reset();
        }
        if (start) {
            // An earlier walk is dropped before the character is set down, so that it does not
            // carry on from the new place.
            walker.cancelCurrentWalking();
            walker.isoTr->setPosition(*start);
            if (input) {
                input->updateFollow(true);
            }
        }
    }
    // Corners are not cut on this walk only; the callback turns the flag back on whether or not
    // the walk succeeded. The walker is held by a handle there, as it may be gone by then.
    walker.canCutCorners = false;
    const bool waits = !action.parallelWalk();
    Handle<WalkController> handle = &walker;
    walker.walkToGraphVertex(*vertex, target, [handle, waits, next](bool) {
        if (handle) {
            handle->canCutCorners = true;
        }
        if (waits) {
            callIfSet(next);
        }
    });
    // A parallel walk lets the next step start while the character is still on its way. The
    // callback tests the same flag, so `next` comes from one of the two places and not from both.
    if (!waits) {
        callIfSet(next);
    }
}

void TasksActionViewer::smallDialog(const SerTaskAction& action, const CallbackVoid& next) {
    const SerDialog* dialog = dialogOf(action);
    if (!dialog) {
        Log::warning("Dialog missing {}", action.dialogId());
        return callIfSet(next);
    }
    WorldHerosController& heroes = worldRenderer->heroesController();
    Hero3D* hero = TaskHeroSteps::sceneHero(*worldRenderer, action.heroId());
    if (!hero) {
        return callIfSet(next);
    }
    // Tells whether the scene waits for the bubble to close or goes on while it is still up. Both
    // tests below use it, so only one of them calls `next`.
    const bool blocked = action.valBool1;
    // The bubble is shown through a hook; when none is set, the phrase is passed over and the
    // scene goes on.
    if (!heroes.speech.showNear) {
        return callIfSet(next);
    }
    heroes.speech.showNear(*hero, *dialog, [blocked, next](bool) {
        if (blocked) {
            callIfSet(next);
        }
    });
    if (!blocked) {
        callIfSet(next);
    }
}

void TasksActionViewer::bigDialog(const SerTaskAction& action, const CallbackVoid& next) {
    const SerDialog* dialog = dialogOf(action);
    if (!dialog || !mainDialogViewer) {
        Log::warning("Dialog missing {}", action.dialogId());
        return callIfSet(next);
    }
    // Holds a copy of the dialog and checks the viewer again when it runs, because it may have to
    // wait for the card to fade.
    const auto start = [viewer = mainDialogViewer, dialog = *dialog, next] {
        if (!viewer) {
            return callIfSet(next);
        }
        viewer->startDialog(dialog, [next](bool) { callIfSet(next); });
    };
    // The black card would stand between the player and the faces; it goes first, and a night's tint stays.
    if (someTimeLaterViewer && someTimeLaterViewer->hidesMap()) {
        return hideSomeTimeLater(owned(this, start));
    }
    start();
}

void TasksActionViewer::showSomeTimeLater(const SerTaskAction& action, CallbackVoid next) {
    WorldHerosController& heroes = worldRenderer->heroesController();
    if (heroes.speech.stopAll) {
        heroes.speech.stopAll(kStopBubblesTime);
    }
    if (!someTimeLaterViewer) {
        return callIfSet(next);
    }
    // Mode 1 asks for the night look; any other number gets the ordinary card.
    if (action.someTimeLaterMode() == 1) {
        someTimeLaterViewer->showNightMode(std::move(next));
    } else {
        someTimeLaterViewer->show(std::move(next));
    }
    isSomeTimeLaterVisible_ = true;
}

void TasksActionViewer::hideSomeTimeLater(CallbackVoid next) {
    // Cleared before hiding starts, so that a scene ending on this step does not have
    // onTasksFinished hide the card a second time.
    isSomeTimeLaterVisible_ = false;
    if (!someTimeLaterViewer || !someTimeLaterViewer->isShown()) {
        return callIfSet(next);
    }
    someTimeLaterViewer->hide(std::move(next));
}

// The group of the scene's task, or null with a warning when there is no task, no group id or no
// such group on the map. A result other than null therefore also means that currentTask_ and its
// groupId are set, which the callers rely on when they read them.
SerGroup* TasksActionViewer::taskGroup() {
    const std::string id = currentTask_ && currentTask_->groupId ? *currentTask_->groupId : std::string();
    SerGroup* group = id.empty() ? nullptr : worldRenderer->getStateGroup(id);
    if (!group) {
        Log::warning("Group not found with ID={}", id);
    }
    return group;
}

void TasksActionViewer::changeState(const SerTaskAction& action, const CallbackVoid& next) {
    // Recorded before anything is looked up or drawn, so the choice is kept even if the state or
    // the group is not found, or the camera is still on its way. Needs a current task.
    saveStateChange(action.serverId1(), TaskManager::PricingMode::NoDecor);
    const std::optional<std::string> state = currentTask_->getStateByServerId(action.serverId1());
    if (!state) {
        Log::warning("State not found in group with server_id={}", action.serverId1());
        return callIfSet(next);
    }
    SerGroup* group = taskGroup();
    if (!group) {
        return callIfSet(next);
    }
    const bool animated = action.animated();
    // The id is kept rather than the group, which is looked up again when the camera arrives. If
    // the map is gone by then, the change is left out and the scene still goes on.
    const std::string groupId = *currentTask_->groupId;
    const auto change = owned(this, [this, groupId, state = *state, animated, next] {
        if (SerGroup* target = worldRenderer ? worldRenderer->getStateGroup(groupId) : nullptr) {
            TransitionConfig config = animated ? TransitionConfig::createDecorFullTransition()
                                               : TransitionConfig::createDecorSimpleTransition();
            config.animationType = SerGroup::getAnimationMode(animated);
            config.redrawMode = TransitionConfig::RedrawMode::Redraw;
            GroupStates::transitToState(*target, state, config);
            if (animated) {
                SoundManager::playEffect(kSoundChangeState);
            }
        }
        callIfSet(next);
    });
    // Only an animated change is worth a camera move, and manualFocus leaves the camera to the
    // task's own steps. In the other cases the change happens at once, before this returns.
    if (animated && !action.manualFocus()) {
        return centerCameraOnGroup(*group, change);
    }
    change();
}

void TasksActionViewer::changeStateTemporary(const SerTaskAction& action, const CallbackVoid& next) {
    if (action.stateId().empty()) {
        Log::warning("No state in task");
        return callIfSet(next);
    }
    SerGroup* group = taskGroup();
    if (!group) {
        return callIfSet(next);
    }
    const bool animated = action.animated();
    const std::string groupId = *currentTask_->groupId;
    // The state is named by the step itself, not looked up by a server id, and nothing goes to
    // TaskManager: the map shows it, but the task's record does not change.
    const auto change = owned(this, [this, groupId, state = action.stateId(), animated, next] {
        if (SerGroup* target = worldRenderer ? worldRenderer->getStateGroup(groupId) : nullptr) {
            TransitionConfig config = TransitionConfig::createDecorSimpleTransition();
            config.animationType = SerGroup::getAnimationMode(animated);
            config.redrawMode = TransitionConfig::RedrawMode::Redraw;
            GroupStates::transitToState(*target, state, config);
        }
        callIfSet(next);
        if (animated) {
            SoundManager::playEffect(kSoundChangeState);
        }
    });
    if (animated && !action.manualFocus()) {
        return centerCameraOnGroup(*group, change);
    }
    change();
}

// Ends the scene instead of going on, which is why it takes no callback. The steps after it are
// played by continueTaskActionAfterTimer; even a missing state or group closes the scene through
// callCallback.
void TasksActionViewer::changeStateWithTimer(const SerTaskAction& action) {
    // Comes before the change is drawn, because the callback below asks TaskManager for the timer
    // of this task.
    saveStateChangeWithTimer(TaskManager::ServerID_Timer, action.timerTime());
    const std::optional<std::string> state = currentTask_->getStateByServerId(TaskManager::ServerID_Timer);
    if (!state) {
        Log::warning("State not found in group with server_id={}", TaskManager::ServerID_Timer);
        return callCallback();
    }
    SerGroup* group = taskGroup();
    if (!group) {
        return callCallback();
    }
    const bool animated = action.animated();
    const std::string groupId = *currentTask_->groupId;
    const int scene = scene_;
    const int taskId = currentTask_->taskId;
    const auto change = owned(this, [this, taskId, groupId, state = *state, animated, scene] {
        if (SerGroup* target = worldRenderer ? worldRenderer->getStateGroup(groupId) : nullptr) {
            // The book's task, which outlives this scene, as the timer on the map does.
            const SerTask* task = TaskManager::Instance().getTaskById(taskId);
            const std::optional<TimerInfo> timer =
                task ? TaskManager::Instance().getTaskTimer(*task) : std::optional<TimerInfo>();
            TransitionConfig config = TransitionConfig::createDecorFullTransition();
            config.animationType = SerGroup::getAnimationMode(animated);
            config.redrawMode = TransitionConfig::RedrawMode::Redraw;
            GroupStates::transitToState(*target, state, config);
            // Without a timer the group still takes its new look, only with no countdown over it.
            if (timer) {
                worldRenderer->showTimer(groupId, *timer);
            }
        }
        // The map is changed even if the scene has ended in the meantime, but only the scene that
        // asked for it may be closed here.
        if (scene_ == scene) {
            callCallback();
        }
    });
    if (animated && !action.manualFocus()) {
        return centerCameraOnGroup(*group, change);
    }
    change();
}

void TasksActionViewer::changeStateChoose(const SerTaskAction& action, bool editMode, const CallbackVoid& next) {
    const std::optional<std::string> first = currentTask_->getStateByServerId(action.serverId1());
    const std::optional<std::string> second = currentTask_->getStateByServerId(action.serverId2());
    const std::optional<std::string> third = currentTask_->getStateByServerId(action.serverId3());
    // The choice needs all three variants; if one has no state, the step is passed over and
    // nothing opens.
    if (!first || !second || !third) {
        Log::warning("State not found in group with server_id={}, {}, {}", action.serverId1(), action.serverId2(),
                     action.serverId3());
        return callIfSet(next);
    }
    SerGroup* group = taskGroup();
    if (!group) {
        return callIfSet(next);
    }
    const TaskManager::PricingMode mode =
        editMode ? TaskManager::getDecorEditPricingMode() : TaskManager::PricingMode::FirstChoice;
    // The parameters carry their own copies of the task and the step, since the choice opens only
    // after the camera has travelled.
    ChooseDecorParams params;
    params.groupId = *currentTask_->groupId;
    params.map = worldRenderer;
    params.task = *currentTask_;
    params.variants = action;
    params.pricingMode = mode;
    params.disablePreviewAnimation = action.disabledAnimation();
    // What is chosen comes back through saveStateChange, which records it for the current task.
    params.saveStateCallback = owned(
        this, [this](int serverId, TaskManager::PricingMode pricingMode) { saveStateChange(serverId, pricingMode); });
    const auto open = owned(this, [this, params, editMode, next] {
        GameScene* scene = GameScene::activeScene();
        if (!scene || !worldRenderer) {
            return callIfSet(next);
        }
        ChooseDecorRoute::chooseAndStartDecorRoute(*scene, params, editMode, next);
    });
    // Unlike the changes of state, this goes to the group whether or not the step is animated, so
    // that the player sees what is being chosen.
    if (!action.manualFocus()) {
        return centerCameraOnGroup(*group, open);
    }
    open();
}

void TasksActionViewer::followHero(const SerTaskAction& action) {
    // Following brings nobody in: the step that does may first set them down near their goal.
    Hero3D* hero = worldRenderer->heroesController().getHero(action.heroId());
    if (!hero) {
        Log::warning("Hero not found {}", action.heroId());
        return;
    }
    if (input) {
        // Marks the camera as taken, so that a later moveTo does not hand it to its own character.
        cameraPlaced_ = true;
        input->followTransform(hero->node().component<IsoTransform>());
    }
}

void TasksActionViewer::centerCameraOn(const SerTaskAction& action, CallbackVoid next) {
    const SerObject* object = worldRenderer->getIsoById(action.isoId());
    if (!object) {
        Log::warning("IsoId not found {}", action.isoId());
        return callIfSet(next);
    }
    if (!input) {
        return callIfSet(next);
    }
    // The step's zoom is used only when this flag is set. It replaces the one set at the start of
    // the scene, and the scene's end removes it.
    if (action.valBool2) {
        input->setTemporaryZoomLevel(action.zoomLevel());
    }
    cameraPlaced_ = true;
    // A character still being followed would pull the camera away from the object.
    stopFollowing();
    input->setCameraPosition(object->screenPosition(), true, std::move(next));
}

void TasksActionViewer::centerCameraOnGroup(const SerGroup& group, CallbackVoid next) {
    cameraPlaced_ = true;
    stopFollowing();
    const glm::vec3 position = Isometric::IsoToScreen(group.getGroupCenter());
    // A centre that comes out exactly at zero counts as no place to go: the camera stays where it
    // is and the scene goes on at once. Following has been stopped by then in either case.
    if (!input || position == glm::vec3(0)) {
        return callIfSet(next);
    }
    input->setCameraPosition(position, true, std::move(next));
}

void TasksActionViewer::showPrizePopUp(const SerTaskAction& action, CallbackVoid next) {
    // The id and the coins are copied now, so the payment does not depend on the scene's task when
    // the chest closes. The prize is queued before `next` runs, so if this is the last step, the
    // save at the scene's end comes after it.
    const int taskId = currentTask_->taskId;
    const int coins = action.prizeCoins();
    auto pay = [taskId, coins, next = std::move(next)] {
        ApiPendingActions::Instance().addAction(PrizeForTaskAction(taskId, coins));
        callIfSet(next);
    };
    if (!showPrize) {
        return pay();
    }
    // The prize is paid once, however often the chest reports its close.
    showPrize(action, [pay = std::move(pay), paid = std::make_shared<bool>(false)] {
        if (!std::exchange(*paid, true)) {
            pay();
        }
    });
}

void TasksActionViewer::stopFollowing() {
    if (input) {
        input->followTransform(nullptr);
    }
}

// Recording

void TasksActionViewer::saveStateChange(int serverId, TaskManager::PricingMode pricingMode) {
    // With sendToServer off, a scene plays in full and leaves no record in TaskManager.
    if (sendToServer && currentTask_) {
        TaskManager::Instance().approveTask(*currentTask_, serverId, 0, pricingMode);
    }
}

void TasksActionViewer::saveStateChangeWithTimer(int serverId, int timerSeconds) {
    if (!currentTask_) {
        return;
    }
    // Seconds become milliseconds, widened first because 3,000,000 seconds times 1000 would not
    // fit in 32 bits.
    const int64_t timer = static_cast<int64_t>(timerSeconds) * 1000;
    if (sendToServer) {
        TaskManager::Instance().approveTask(*currentTask_, serverId, timer, TaskManager::PricingMode::NoDecor);
    }
    // The notification comes 300000 milliseconds, five minutes, after the timer runs out: a timer
    // of 90 seconds gives 90000, and an interval of 390000.
    PushNotificationsManager::scheduleConstructionNotification(
        {.interval = timer + 300000, .taskId = currentTask_->taskId});
}

} // namespace zovav
