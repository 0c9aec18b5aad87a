#pragma once

#include "framework/core/Callbacks.h"
#include "framework/core/Signal.h"
#include "shell/popups/PopUp.h"
#include "world/tasks/TaskManager.h"

#include <optional>
#include <set>

namespace zovav {

class CandyButton;
class Label;
class ProgressBar;
class ScrollView;
class SpriteWidget;
class Stack;
class StateLayout;
class UTweenManager;

/// One row of the tasks pop-up: the task's icon and title, and its star price, its timer with the price of
/// finishing it now, the button that finishes it free once the time is up, or the done look while it leaves.
class TaskPopUpOneRow : public Component {
public:
    enum class ButtonMode { FinishWithTimer = 1, DoIt = 2, Done = 4, FinishWithTimerFinished = 5 };
    enum class LeftPartMode { Simple = 1, TwoParts = 2, ThreeParts = 3 };
    enum class CheckboxMode { DoIt = 0, Done = 1 };

    using ClickHandler = std::function<void(const SerTask&, std::optional<TimerInfo>)>;

    void createRow(const SerTask& task);
    /// The done look of a task finished since the last showing.
    void prepareToRemove(const SerTask& task);
    /// Waits, fades out and goes; `callback` runs once it is gone.
    void removeTask(CallbackVoid callback);
    void showArriveAnimation();

    UTweenManager* tween = nullptr;
    ClickHandler onDoClick;
    SignalVoid onTimerFinished;
    ButtonMode buttonMode() const { return buttonMode_; }

protected:
    void onDisable() override;

private:
    void updateCheckboxes(int doneNumber);
    void onTaskTimerFinished();
    void startEachsecond();
    void stopEachsecond();
    void eachSecond();
    void setButtonMode(ButtonMode mode);

    std::optional<TimerInfo> taskTimerInfo_;
    std::optional<SerTask> task_;
    bool isStartEachSecond_ = false;
    ButtonMode buttonMode_ = ButtonMode::DoIt;
};

class TaskPopUp;

/// The billboard's row among the tasks, `<billboard-row/>`: the videos watched in today's series and the time left for
/// it. Its button makes way for the billboard by closing the tasks; once all five are watched it is spent and does
/// nothing.
class TaskPopUpOneRowMultipleRewarded : public Component {
public:
    enum class WatchVideoState { Full = 1, PartiallyFull = 2, None = 3 };
    enum class ButtonStyle { Active = 1, Disabled = 2 };

    static WatchVideoState chooseStyle(int completed);

    void init(TaskPopUp& popUp);
    void showArriveAnimation();

    UTweenManager* tween = nullptr;
    WatchVideoState activeStyle() const { return activeStyle_; }

private:
    /// The series as it stands: a day that is over starts anew at the billboard's next opening, so shows as new.
    int completedVideos() const;
    void setProgress();
    void startTimer();
    std::string getCheckBoxCount() const;
    void multipleRewardedVideoRoute();

    Handle<TaskPopUp> popUp_;
    WatchVideoState activeStyle_ = WatchVideoState::Full;
};

/// The day's tasks over the hub: the day with the share of its stars spent, and a row for each task that can be
/// done now. A row's button starts the task's scene, finishes its timer for coins or, once the time is up, free.
/// Between showings it remembers what it showed, so that a task done since leaves with its done look, new tasks fade
/// in one after another and the day's bar fills from where it stood.
class TaskPopUp : public PopUp {
public:
    static constexpr float FIRST_DELAY = 0.3f;
    static constexpr float NEW_TASK_DELAY = 0.8f;
    static constexpr float GONE_TASK_DELAY = 1.5f;

    struct Params {
        bool showTutorialArrow = false;
        CallbackVoid onUserInitiatedClose;
        /// The play button's, and what a task too dear does after the pop-up hides; empty hides the play button.
        CallbackVoid onPlayClick;
        CallbackVoid onNotEnoughStars;
    };

    static PopUpRequest<TaskPopUp> createPopUp(GameScene& parent, Params args);
    static int getTasksStars(const std::vector<const SerTask*>& tasks);
    static const SerTask* getFirstTask(const std::vector<const SerTask*>& tasks);

    void init(Params args);
    float dayPercents() const;
    void setDayPercents(float value);
    /// The rows now shown, in order, for scripts and tests.
    std::vector<TaskPopUpOneRow*> rows() const;
    /// A done row is leaving and the list is not yet laid out without it.
    bool rowsMoving() const { return leavingRows_ > 0; }

protected:
    void onStart() override;
    void onUpdate(float seconds) override;

private:
    void showDay(const SerTaskDay& day);
    void showRows();
    TaskPopUpOneRow* showOneTask(const SerTask& task);
    void showVideoIfNecessary(float delay, bool nothingChanged);
    TaskPopUpOneRowMultipleRewarded* addVideoRow();
    void onTaskDoClick(const SerTask& task, std::optional<TimerInfo> timer);
    void startTask(const SerTask& task, const std::optional<TimerInfo>& timer);
    bool canDoTasks(const std::vector<const SerTask*>& tasks) const;

    Params args_;
    const SerTaskDay* day_ = nullptr;
    std::vector<const SerTask*> tasks_;
    float nextPercents_ = 0;
    float nextPercentsSpeed_ = 0;
    UTweenManager* tween_ = nullptr;
    bool starting_ = false; ///< A row's button has been pressed and its answer is awaited.
    int leavingRows_ = 0;
};

} // namespace zovav
