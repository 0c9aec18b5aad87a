#pragma once

#include "framework/core/Callbacks.h"
#include "framework/core/Signal.h"
#include "stage/Component.h"
#include "world/tasks/TaskManager.h"

#include <functional>
#include <optional>
#include <vector>

namespace zovav {

class IsoInput;
class MainDialogViewer;
class SerGroup;
class SomeTimeLaterViewer;
class WorldRenderer;

/// Plays a task's scene on the hub's map, one step after another: heroes walk, act, talk and turn, the camera moves,
/// the task's group changes its look, dialogs and the passing of time show, and the task's progress is recorded as
/// each step plays, so that a scene cut short keeps what it reached. Meanwhile the map takes no touches, the heroes'
/// own life waits and only the heroes that a step names are shown.
class TasksActionViewer : public Component, public TaskScenePlayer {
public:
    /// The enabled one, or null.
    static TasksActionViewer* Instance();

    Handle<WorldRenderer> worldRenderer;
    Handle<MainDialogViewer> mainDialogViewer;
    Handle<IsoInput> input;
    Handle<SomeTimeLaterViewer> someTimeLaterViewer;
    /// When false, state changes are not recorded; prizes and push plans still are.
    bool sendToServer = true;

    SignalVoid signalOnTaskStarted;
    SignalVoid signalOnTaskFinished;
    /// Told of the task after each scene that was not an edit.
    std::function<void(const SerTask&)> hookOnTaskFinished;

    /// Shows the chest of a prize step; `closed` runs when the player closes it. Empty: the prize comes at once.
    std::function<void(const SerTaskAction& action, CallbackVoid closed)> showPrize;

    void showTaskActions(const SerTask& task, CallbackSuccess done) override;
    void showCustomTaskActions(const SerCustomTask& task, CallbackSuccess done) override;
    void continueTaskActionAfterTimer(const SerTask& task, CallbackSuccess done) override;
    bool isPlaying() const override { return currentTask_.has_value(); }
    /// Plays only the task's first decoration choice, as an edit of a finished task.
    void showChangeVariationForTask(const SerTask& task, CallbackSuccess done);
    /// Plays a bare list of steps outside any scene, beside one if need be.
    void executeTasks(std::vector<SerTaskAction> actions, CallbackVoid done);

    bool isTaskRunning() const { return isPlaying(); }
    const SerTask* currentTask() const { return currentTask_ ? &*currentTask_ : nullptr; }
    /// The index of the current task's step that plays now, or none between scenes and before the first step.
    std::optional<size_t> playingStep() const {
        return currentTask_ && nextTaskId_ > 0 ? std::optional(nextTaskId_ - 1) : std::nullopt;
    }

protected:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    bool refuse(const CallbackSuccess& done) const;
    void onTasksStarted();
    void startScene(const SerTask& task, size_t nextAction, CallbackSuccess done, bool editMode);
    void showNextTask();
    void callCallback();
    void onTasksFinished();
    void executeFrom(std::shared_ptr<std::vector<SerTaskAction>> actions, size_t index, CallbackVoid done);

    void showOneAction(const SerTaskAction& action, bool editMode, CallbackVoid next);
    void moveTo(const SerTaskAction& action, const CallbackVoid& next);
    void smallDialog(const SerTaskAction& action, const CallbackVoid& next);
    void bigDialog(const SerTaskAction& action, const CallbackVoid& next);
    void showSomeTimeLater(const SerTaskAction& action, CallbackVoid next);
    void hideSomeTimeLater(CallbackVoid next);
    void changeState(const SerTaskAction& action, const CallbackVoid& next);
    void changeStateWithTimer(const SerTaskAction& action);
    void changeStateTemporary(const SerTaskAction& action, const CallbackVoid& next);
    void changeStateChoose(const SerTaskAction& action, bool editMode, const CallbackVoid& next);
    void centerCameraOn(const SerTaskAction& action, CallbackVoid next);
    void showPrizePopUp(const SerTaskAction& action, CallbackVoid next);
    void followHero(const SerTaskAction& action);

    /// The current task's group as drawn, or null with the warning.
    SerGroup* taskGroup();
    void centerCameraOnGroup(const SerGroup& group, CallbackVoid next);
    void saveStateChange(int serverId, TaskManager::PricingMode pricingMode);
    void saveStateChangeWithTimer(int serverId, int timerSeconds);
    void stopFollowing();
    void showPanel(bool shown);

    std::optional<SerTask> currentTask_;
    bool currentEditMode_ = false;
    size_t nextTaskId_ = 0;
    CallbackSuccess callback_;
    bool isSomeTimeLaterVisible_ = false;
    /// A step of the scene has put the camera somewhere; until then the first character to come in leads it.
    bool cameraPlaced_ = false;
    /// The step that plays now changes the map before the eyes.
    bool endsOnChange_ = false;
    /// Changes with every scene, so that a step of an ended scene cannot move the next one on.
    int scene_ = 0;
};

} // namespace zovav
