/*
 * Fills the tasks pop-up and acts on taps in its rows. When it starts, it takes the current day
 * and its active tasks from `TaskManager`, compares them with the remembered `ShownTasksState`,
 * and builds rows that stay, leave or arrive, spaced out by a growing delay. A tap on a task row
 * goes through `onDoClick` to `onTaskDoClick`, waits for the paywall's answer and ends in
 * `startTask`, which continues, speeds up or starts the task. Steps that run later check
 * `hideStarted()` first, since the pop-up may be closing by then. The billboard's row draws its
 * state from `MultipleRewardedVideoManager` instead.
 */
#include "world/tasks/TaskPopUp.h"

#include "backend/client/Api.h"
#include "economy/store/offers/Paywall.h"
#include "economy/store/widgets/BackwardTimer.h"
#include "economy/wallet/billboard/MultipleRewardedVideoManager.h"
#include "economy/wallet/billboard/MultipleRewardedVideoRoute.h"
#include "framework/core/EachSecond.h"
#include "framework/text/TimeFormatMS.h"
#include "framework/text/Translation.h"
#include "platform/Log.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/FirstSession.h"
#include "shell/resources/SoundManager.h"
#include "shell/scenes/GameScene.h"
#include "shell/tween/UTweenManager.h"
#include "shell/widgets/Buttons.h"
#include "shell/widgets/StateLayout.h"
#include "stage/Smoothing.h"
#include "stage/templates/Templates.h"
#include "stage/widgets/Label.h"
#include "stage/widgets/Layouts.h"
#include "stage/widgets/ProgressBar.h"
#include "stage/widgets/ScrollView.h"
#include "stage/widgets/SpriteWidget.h"
#include "world/map/config/MapConfig.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fmt/format.h>

namespace zovav {
namespace {

using Tween = UTweenAction;

constexpr std::string_view kRowTemplate = "task-row";
constexpr std::string_view kBillboardRowTemplate = "billboard-row";
constexpr std::string_view kSoundStartTask = "sparkle";
// Shared by the task rows and the billboard's row, so that both fade in at the same pace.
constexpr float kArriveTime = 1;

// Null while there is no `MapConfig`; callers pass the result straight on to `setSprite`.
const Sprite* taskSprite(const std::optional<std::string>& key) {
    const MapConfig* config = MapConfig::Instance();
    return config ? config->tasks.getValue(key) : nullptr;
}

std::string title(const SerTask& task) {
    return Translation::_(task.title.value_or(""));
}

// Searches the day's whole list, done tasks included. `showRows` needs that to tell a task just
// finished today from one of an earlier day.
bool isOfDay(const SerTaskDay& day, int taskId) {
    return std::ranges::any_of(day.tasks, [taskId](const SerTask& task) { return task.taskId == taskId; });
}

} // namespace

// A row

void TaskPopUpOneRow::setButtonMode(ButtonMode mode) {
    buttonMode_ = mode;
    get<StateLayout>("buttons").setState(mode);
}

// Keeps its own copy of the task, because the click handlers run long after the caller's reference
// may be gone. The timer picks the button: none shows the price in stars, an ended one the free
// finish, a running one the price in coins and a countdown.
void TaskPopUpOneRow::createRow(const SerTask& task) {
    task_ = task;
    taskTimerInfo_ = TaskManager::Instance().getTaskTimer(task);
    if (!taskTimerInfo_) {
        setButtonMode(ButtonMode::DoIt);
        get<CandyButton>("doItButton").setButtonText(std::to_string(task.stars));
        get<CandyButton>("doItButton").signalOnClick.add(this, [this] { onDoClick(*task_, taskTimerInfo_); });
    } else if (taskTimerInfo_->finished) {
        onTaskTimerFinished();
    } else {
        setButtonMode(ButtonMode::FinishWithTimer);
        get<CandyButton>("finishButton").setCoinsQuantity(taskTimerInfo_->coinsToFinish);
        // Reads the members at the tap, so the handler passes on the timer as it stands then.
        get<CandyButton>("finishButton").signalOnClick.add(this, [this] { onDoClick(*task_, taskTimerInfo_); });
        get<Label>("timer/time").setText(TimeFormatMS::formatTime(taskTimerInfo_->getTimeTillEnd()));
        startEachsecond();
        onTimerFinished.add(this, [this] {
            // The ticking must stop first: otherwise the next second would raise the signal again
            // and `onTaskTimerFinished` would run once more.
            stopEachsecond();
            onTaskTimerFinished();
        });
    }
    if (task.isMultiPart) {
        // The layout has states for two and three parts only, and the cast relies on their enum
        // values being 2 and 3. A task of five parts gets the three-part layout, while the label
        // below still shows the real total.
        get<StateLayout>("leftPart").setState(static_cast<LeftPartMode>(std::clamp(task.totalParts, 2, 3)));
        get<Label>("shortTitle").setText(title(task));
        get<Label>("progress").setText(fmt::format("{}/{}", task.doneParts, task.totalParts));
        updateCheckboxes(task.doneParts);
    } else {
        get<StateLayout>("leftPart").setState(LeftPartMode::Simple);
        get<Label>("bigTitle").setText(title(task));
    }
    get<SpriteWidget>("icon").setSprite(taskSprite(task.icon));
}

// Fills the boxes in the order `findAll` returns them: with 2 done out of 3, the first two are
// ticked. The name test leaves out the row's other state layouts, such as "buttons" and
// "leftPart".
void TaskPopUpOneRow::updateCheckboxes(int doneNumber) {
    int index = 0;
    for (StateLayout* box : node().findAll<StateLayout>()) {
        if (box->node().name().starts_with("part")) {
            box->setState(index++ < doneNumber ? CheckboxMode::Done : CheckboxMode::DoIt);
        }
    }
}

// Turns a row already built by `createRow` into a finished one. The extra 1 counts the part that
// this very task completes: a task with `doneParts` 1 of 3 now reads "2 / 3".
void TaskPopUpOneRow::prepareToRemove(const SerTask& task) {
    if (task.isMultiPart) {
        updateCheckboxes(task.doneParts + 1);
        get<Label>("progress").setText(fmt::format("{} / {}", task.doneParts + 1, task.totalParts));
    }
    setButtonMode(ButtonMode::Done);
}

void TaskPopUpOneRow::removeTask(CallbackVoid callback) {
    // Ends a fade-in that may still be running, so that two actions do not pull at the same alpha.
    tween->stopAllActions(node());
    tween->runAction(node(), Tween::DelayTime(0.3f)
                                 .then(Tween::FadeToWidget(0.5f, 0))
                                 .then(Tween::CallFunc([this, callback = std::move(callback)] {
                                     node().setActive(false);
                                     node().destroy();
                                     // Called after the row is destroyed, so the callback must not
                                     // use the row. The pop-up counts its leaving rows down here.
                                     callIfSet(callback);
                                 })));
}

void TaskPopUpOneRow::showArriveAnimation() {
    // Starts transparent, so that the row is not seen at full strength before the fade begins.
    node().setAlpha(0);
    tween->runAction(node(), Tween::FadeToWidget(kArriveTime, 1));
}

// Reached in two ways: from `createRow` when the timer has already ended, and from the tick when
// it ends while the row is shown.
void TaskPopUpOneRow::onTaskTimerFinished() {
    setButtonMode(ButtonMode::FinishWithTimerFinished);
    get<CandyButton>("freeFinishButton").signalOnClick.add(this, [this] {
        if (taskTimerInfo_) {
            // A snapshot taken while the timer ran still says it is unfinished. `startTask`
            // chooses by this flag, so without the change a tap on the free button would take the
            // paid speed-up path.
            taskTimerInfo_->finished = true;
        }
        onDoClick(*task_, taskTimerInfo_);
    });
}

void TaskPopUpOneRow::startEachsecond() {
    // The flag makes a repeated start harmless: only the first one subscribes.
    if (!std::exchange(isStartEachSecond_, true)) {
        EachSecond::Instance().signalEachSecond.add(this, [this] { eachSecond(); });
    }
}

void TaskPopUpOneRow::stopEachsecond() {
    if (std::exchange(isStartEachSecond_, false)) {
        EachSecond::Instance().signalEachSecond.remove(this);
    }
}

void TaskPopUpOneRow::onDisable() {
    stopEachsecond();
}

// Exactly 0 ms left still counts as running and is shown; only a negative remainder ends the
// timer, in line with `getTimeTillEnd`.
void TaskPopUpOneRow::eachSecond() {
    if (!taskTimerInfo_) {
        return;
    }
    const int64_t remaining = taskTimerInfo_->getTimeTillEnd();
    if (remaining < 0) {
        onTimerFinished.raise();
        return;
    }
    get<Label>("timer/time").setText(TimeFormatMS::formatTime(remaining));
}

// The billboard's row

TaskPopUpOneRowMultipleRewarded::WatchVideoState TaskPopUpOneRowMultipleRewarded::chooseStyle(int completed) {
    if (completed <= 0) {
        return WatchVideoState::Full;
    }
    return completed >= MultipleRewardedVideoManager::MaxVideoCount ? WatchVideoState::None
                                                                    : WatchVideoState::PartiallyFull;
}

// Keeps a pointer to the pop-up, which must outlive the row. The first `setProgress` comes last,
// once the handlers are in place.
void TaskPopUpOneRowMultipleRewarded::init(TaskPopUp& popUp) {
    popUp_ = &popUp;
    get<GGButton>("buttonWatch").signalOnClick.add(this, [this] { multipleRewardedVideoRoute(); });
    // The series' day may end, or a video be paid, while the row is shown.
    get<BackwardTimer>("timer").signalOnTimeUp.add(this, [this] { setProgress(); });
    Api::Instance().signalPlayerUpdated.add(this, [this] { setProgress(); });
    setProgress();
}

// Once the reset time has passed, the stored count belongs to a series that is over and reads as
// 0. The cap keeps the label and the style within the maximum.
int TaskPopUpOneRowMultipleRewarded::completedVideos() const {
    using Manager = MultipleRewardedVideoManager;
    return Manager::isResetTimePassed() ? 0 : std::min(Manager::getCompletedVideosCount(), Manager::MaxVideoCount);
}

std::string TaskPopUpOneRowMultipleRewarded::getCheckBoxCount() const {
    return fmt::format("{}/{}", completedVideos(), MultipleRewardedVideoManager::MaxVideoCount);
}

// Redraws the whole row from the manager's state, so it can be called at any time and any number
// of times. The style stored here also decides whether a later tap is accepted.
void TaskPopUpOneRowMultipleRewarded::setProgress() {
    const int completed = completedVideos();
    activeStyle_ = chooseStyle(completed);
    get<StateLayout>("stateLayout").setState(activeStyle_);
    get<StateLayout>("buttonState")
        .setState(activeStyle_ == WatchVideoState::None ? ButtonStyle::Disabled : ButtonStyle::Active);
    get<Label>("checkBoxCount").setText(getCheckBoxCount());
    // The template names its boxes from "video1" up to the maximum, so raising `MaxVideoCount`
    // needs more boxes there.
    for (int video = 1; video <= MultipleRewardedVideoManager::MaxVideoCount; ++video) {
        get<StateLayout>(fmt::format("video{}", video))
            .setState(video <= completed ? TaskPopUpOneRow::CheckboxMode::Done : TaskPopUpOneRow::CheckboxMode::DoIt);
    }
    startTimer();
}

// Runs on each redraw. When the series is over the timer is hidden and left alone, so the redraw
// caused by its own end does not start it again.
void TaskPopUpOneRowMultipleRewarded::startTimer() {
    BackwardTimer& timer = get<BackwardTimer>("timer");
    const bool isOver = MultipleRewardedVideoManager::isResetTimePassed();
    timer.setVisible(!isOver);
    if (!isOver) {
        timer.startTimer(MultipleRewardedVideoManager::getEndTime());
    }
}

void TaskPopUpOneRowMultipleRewarded::multipleRewardedVideoRoute() {
    if (activeStyle_ == WatchVideoState::None || !popUp_ || popUp_->hideStarted() || popUp_->rowsMoving()) {
        return;
    }
    // The billboard takes the tasks' place rather than opening under them.
    popUp_->hide();
    MultipleRewardedVideoRoute& route = MultipleRewardedVideoRoute::Instance();
    MultipleRewardedVideoRoute::startRoute(route.activeHub ? route.activeHub() : nullptr, [] {});
}

void TaskPopUpOneRowMultipleRewarded::showArriveAnimation() {
    node().setAlpha(0);
    tween->runAction(node(), Tween::FadeToWidget(kArriveTime, 1));
}

// The pop-up

PopUpRequest<TaskPopUp> TaskPopUp::createPopUp(GameScene& parent, Params args) {
    return openPopUp<TaskPopUp>(parent, "TaskPopUp", std::move(args));
}

int TaskPopUp::getTasksStars(const std::vector<const SerTask*>& tasks) {
    int stars = 0;
    for (const SerTask* task : tasks) {
        stars += task ? task->stars : 0;
    }
    return stars;
}

// The lowest id whatever the list's order: 7, 3, 5 gives 3. Null entries are skipped, and a list
// without tasks gives null.
const SerTask* TaskPopUp::getFirstTask(const std::vector<const SerTask*>& tasks) {
    const SerTask* first = nullptr;
    for (const SerTask* task : tasks) {
        if (task && (!first || task->taskId < first->taskId)) {
            first = task;
        }
    }
    return first;
}

void TaskPopUp::init(Params args) {
    // Kept for the pop-up's whole life, since its callbacks are used on a tap, on closing and when
    // stars run short.
    args_ = std::move(args);
    get("tutorialArrow").setActive(args_.showTutorialArrow);
    get("playButton").setActive(static_cast<bool>(args_.onPlayClick));
    onTap(get<CandyButton>("playButton"), [this] {
        hide();
        callIfSet(args_.onPlayClick);
    });
}

// Weighs each task alone against the whole balance: with 2 stars and two tasks of 2 stars, the
// answer is true. Unlike the helpers above, it needs a list without nulls.
bool TaskPopUp::canDoTasks(const std::vector<const SerTask*>& tasks) const {
    return std::ranges::any_of(tasks, [](const SerTask* task) { return TaskManager::Instance().canFinishTask(*task); });
}

// The bar itself holds the shown value; `onUpdate` reads it back each frame to move it on.
float TaskPopUp::dayPercents() const {
    return get<ProgressBar>("dayProgress").value();
}

void TaskPopUp::setDayPercents(float value) {
    get<ProgressBar>("dayProgress").setValue(value);
    // Rounds to the nearest whole percent, with halves going to the even number in the default
    // rounding mode: 0.625 reads "62%".
    get<Label>("dayPercentage").setText(fmt::format("{}%", static_cast<int>(std::nearbyint(value * 100))));
}

void TaskPopUp::onStart() {
    PopUp::onStart();
    tween_ = node().component<UTweenManager>();
    // Must exist before `showRows`, which hands it to the rows for their fades.
    if (!tween_) {
        tween_ = &node().add<UTweenManager>();
    }
    TaskManager& manager = TaskManager::Instance();
    day_ = manager.getCurrentDay();
    tasks_ = day_ ? manager.getActiveTasks() : std::vector<const SerTask*>{};
    AnalyticsManager::Instance().logOpenTaskPopUp(static_cast<int>(tasks_.size()), canDoTasks(tasks_));
    setTitle(Translation::_("Tasks"));
    get<StateLayout>("content").setState(day_ ? "Day" : "ComingSoon");
    if (day_) {
        get<Label>("dayTitle").setText(Translation::_("Day {day}", {{"day", std::to_string(day_->dayId)}}));
        get<SpriteWidget>("dayIcon").setSprite(taskSprite(day_->dayIcon));
        // The order matters: `showDay` reads the remembered percentage and sets `nextPercents_`,
        // which `showRows` then saves over it.
        showDay(*day_);
        showRows();
        const auto first = std::ranges::min_element(tasks_, {}, &SerTask::taskId);
        if (first != tasks_.end() && (*first)->taskId == 1) {
            FirstSession::logFirstSessionStep(FirstSessionEvent::Task1_PopUpOpened);
        }
    } else {
        get<Label>("comingSoonTitle").setText(Translation::_("Coming Soon"));
    }
    signalOnClose.add(this, [this] {
        if (args_.onUserInitiatedClose) {
            // Put off to the next frame, so that whatever the callback opens does not start inside
            // the close signal.
            EachSecond::onNextFrame(args_.onUserInitiatedClose);
        }
        // The list is still the one from the opening, but `canDoTasks` judges it by the balance at
        // closing.
        AnalyticsManager::Instance().logCloseTaskPopUp(static_cast<int>(tasks_.size()), canDoTasks(tasks_));
    });
}

void TaskPopUp::showDay(const SerTaskDay& day) {
    const float target = TaskManager::Instance().getDayProgress(day);
    ShownTasksState state = TaskManager::Instance().getShownTasksState();
    const float remembered = std::isfinite(state.dayPercents) ? state.dayPercents : 0;
    setDayPercents(std::clamp(std::min(remembered, target), 0.0f, 1.0f));
    nextPercents_ = target;
}

void TaskPopUp::onUpdate(float seconds) {
    const float value = dayPercents();
    if (value < nextPercents_) {
        float next = smoothDamp(value, nextPercents_, nextPercentsSpeed_, 0.5f, seconds);
        // Keeps the step between the current value and the target, so the bar neither slips back
        // nor overshoots, and stops for good once it arrives.
        setDayPercents(std::min(std::max(next, value), nextPercents_));
    }
}

// Merges what was shown last time with what is active now. With 3 and 4 remembered and 4 and 5
// active, and 3 being of this day, row 3 is drawn as done and then leaves, 4 simply stays, and 5
// fades in later. Remembered tasks keep their old order and new ones follow.
void TaskPopUp::showRows() {
    TaskManager& manager = TaskManager::Instance();
    ShownTasksState state = manager.getShownTasksState();
    std::set<int> active;
    for (const SerTask* task : tasks_) {
        active.insert(task->taskId);
    }
    const std::set<int> remembered(state.visibleTasks.begin(), state.visibleTasks.end());
    struct Shown {
        const SerTask* task;
        bool isNew;
        bool isGone;
    };
    std::vector<Shown> shown;
    for (const int id : state.visibleTasks) {
        if (active.contains(id)) {
            shown.push_back({manager.getTaskById(id), false, false});
        } else if (const SerTask* gone = manager.getTaskById(id); gone && isOfDay(*day_, id)) {
            // A task of a day since closed leaves with its day, not under the next one's title.
            shown.push_back({gone, false, true});
        }
    }
    for (const SerTask* task : tasks_) {
        if (!remembered.contains(task->taskId)) {
            shown.push_back({task, true, false});
        }
    }

    // Also true when there are no rows at all.
    const bool nothingChanged =
        std::ranges::none_of(shown, [](const Shown& item) { return item.isNew || item.isGone; });
    state.visibleTasks.clear();
    // Saves the target, not the bar's present value, so closing in the middle of the animation
    // does not replay it next time.
    state.dayPercents = nextPercents_;
    // Grows with each change, so changes play one after another. Remembered rows come first in the
    // list, so departures start before arrivals, and the billboard's row takes whatever delay is
    // left at the end.
    float delay = FIRST_DELAY;
    for (const Shown& item : shown) {
        // Copied, because the delayed step below runs when the book behind the pointer may have
        // been read again.
        const SerTask task = *item.task;
        if (item.isNew) {
            EachSecond::waitSecondsInObject(this, delay, [this, task] {
                if (hideStarted()) {
                    return;
                }
                if (TaskPopUpOneRow* row = showOneTask(task)) {
                    row->showArriveAnimation();
                }
            });
            delay += NEW_TASK_DELAY;
            // Remembered at once, though the row comes later. If the pop-up closes before that,
            // the next opening draws it as an ordinary row.
            state.visibleTasks.push_back(task.taskId);
            continue;
        }
        TaskPopUpOneRow* row = showOneTask(task);
        if (!row) {
            // A row that could not be made is not remembered, so an active task counts as new at
            // the next opening.
            continue;
        }
        if (item.isGone) {
            row->prepareToRemove(task);
            // Tested before use, because the row may be gone when the delay is over.
            Handle<TaskPopUpOneRow> handle = row;
            EachSecond::waitSecondsInObject(this, delay, [this, handle] {
                if (!hideStarted() && handle) {
                    // The rows below move up under the finger, so none takes a tap until they have.
                    ++leavingRows_;
                    handle->removeTask(owned(this, [this] { --leavingRows_; }));
                }
            });
            delay += GONE_TASK_DELAY;
        } else {
            state.visibleTasks.push_back(task.taskId);
        }
    }
    manager.saveShownTasksState(std::move(state));
    showVideoIfNecessary(delay, nothingChanged);
}

void TaskPopUp::showVideoIfNecessary(float delay, bool nothingChanged) {
    if (!MultipleRewardedVideoManager::isFeatureAvailable()) {
        return;
    }
    // With no delayed rows the billboard's row can be made at once and still come last. Otherwise
    // it would be created ahead of rows yet to arrive.
    if (nothingChanged) {
        addVideoRow();
        return;
    }
    // It comes in after the rows, as one more of them.
    EachSecond::waitSecondsInObject(this, delay, [this] {
        if (hideStarted()) {
            return;
        }
        if (TaskPopUpOneRowMultipleRewarded* row = addVideoRow()) {
            row->showArriveAnimation();
        }
    });
}

TaskPopUpOneRowMultipleRewarded* TaskPopUp::addVideoRow() {
    TaskPopUpOneRowMultipleRewarded* row = nullptr;
    guarded([&] {
        row = Templates::Instance().create<TaskPopUpOneRowMultipleRewarded>(kBillboardRowTemplate, get("itemList"));
        if (!row) {
            Log::error("TaskPopUpOneRowMultipleRewarded is missing");
            return;
        }
        // Needed before `showArriveAnimation`, which the caller may run on the returned row.
        row->tween = tween_;
        row->init(*this);
    });
    return row;
}

// Builds one row and routes its taps to `onTaskDoClick`; the row itself never decides what a tap
// does. Null when the template has no such row, so callers must check.
TaskPopUpOneRow* TaskPopUp::showOneTask(const SerTask& task) {
    TaskPopUpOneRow* row = nullptr;
    guarded([&] {
        row = Templates::Instance().create<TaskPopUpOneRow>(std::string(kRowTemplate), get("itemList"));
        if (!row) {
            Log::error("TaskPopUpOneRow is missing");
            return;
        }
        row->tween = tween_;
        row->onDoClick = owned(
            this, [this](const SerTask& clicked, std::optional<TimerInfo> timer) { onTaskDoClick(clicked, timer); });
        row->createRow(task);
    });
    return row;
}

std::vector<TaskPopUpOneRow*> TaskPopUp::rows() const {
    std::vector<TaskPopUpOneRow*> found;
    for (TaskPopUpOneRow* row : get("itemList").findAll<TaskPopUpOneRow>()) {
        // Rows that `removeTask` has destroyed may still be found in the list and are left out.
        if (!row->node().isDestroyed()) {
            found.push_back(row);
        }
    }
    return found;
}

// Lets one request through at a time: `starting_` stays set until the paywall answers, and taps
// are ignored meanwhile, as they are while the pop-up closes or rows move.
void TaskPopUp::onTaskDoClick(const SerTask& task, std::optional<TimerInfo> timer) {
    if (hideStarted() || starting_ || rowsMoving()) {
        return;
    }
    starting_ = true;
    GameScene* scene = GameScene::activeScene();
    if (!scene) {
        // No route was started, so no answer will come to clear the flag.
        starting_ = false;
        return;
    }
    PaywallRoute::taskRoute(task.taskId, *scene, owned(this, [this, task, timer](bool unlocked) {
                                // Cleared before `startTask`, which may set it again for a
                                // speed-up. The pop-up may also have begun to close while the
                                // paywall was open, hence the second check.
                                starting_ = false;
                                if (unlocked && !hideStarted()) {
                                    startTask(task, timer);
                                }
                            }));
}

// Three paths: an ended timer plays the rest of the scene with no star check, a running one asks
// for coins, and a task without a timer needs enough stars.
void TaskPopUp::startTask(const SerTask& task, const std::optional<TimerInfo>& timer) {
    TaskManager& manager = TaskManager::Instance();
    if (timer && timer->finished) {
        manager.continueTaskAnimation(task, [](bool done) { Log::info("Task done={}", done ? "True" : "False"); });
        hide();
        return;
    }
    if (timer) {
        starting_ = true;
        // The pop-up stays open until the coins are spent. After a refusal the rows remain and can
        // be tapped again.
        manager.speedUpTask(task, *timer, owned(this, [this](bool spent) {
                                starting_ = false;
                                if (spent && !hideStarted()) {
                                    hide();
                                }
                            }));
        return;
    }
    if (!manager.canFinishTask(task)) {
        hide();
        callIfSet(args_.onNotEnoughStars);
        return;
    }
    // The scene outlasts the pop-up, so the callback holds only the id and neither the pop-up nor
    // the task.
    const int taskId = task.taskId;
    manager.startTaskAnimation(task, [taskId](bool done) {
        AnalyticsManager::Instance().logFinishTask(taskId);
        Log::info("Task done={}", done ? "True" : "False");
    });
    hide();
    AnalyticsManager::Instance().logStartTask(taskId);
    // The new player's funnel follows the first nine tasks.
    static constexpr std::array kTaskStarts{
        FirstSessionEvent::Task1_Start, FirstSessionEvent::Task2_Start, FirstSessionEvent::Task3_Start,
        FirstSessionEvent::Task4_Start, FirstSessionEvent::Task5_Start, FirstSessionEvent::Task6_Start,
        FirstSessionEvent::Task7_Start, FirstSessionEvent::Task8_Start, FirstSessionEvent::Task9_Start};
    // Task 1 maps to index 0 and task 9 to index 8; other ids log no step.
    if (taskId >= 1 && taskId <= static_cast<int>(kTaskStarts.size())) {
        FirstSession::logFirstSessionStep(kTaskStarts[static_cast<size_t>(taskId - 1)]);
    }
    SoundManager::playEffect(kSoundStartTask);
}

} // namespace zovav
