#pragma once

#include "backend/player/TaskRecords.h"
#include "framework/core/Callbacks.h"
#include "framework/core/Routine.h"
#include "framework/core/Signal.h"
#include "framework/core/Singleton.h"
#include "world/tasks/SerAllTasks.h"
#include "world/tasks/TaskActions.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace zovav {

class Player;
class SerObject;

/// A snapshot of one task's timer.
struct TimerInfo {
    int64_t finishedAtTime = 0; ///< Device time in ms.
    int64_t duration = 0;       ///< The task's whole timer, in ms.
    int coinsToFinish = 0;      ///< The speed-up price, as first shown.
    bool finished = false;
    const SerTask* task = nullptr;

    /// Negative once it has ended.
    int64_t getTimeTillEnd() const;
};

/// What the tasks pop-up showed last, so that it can show what changed since.
struct ShownTasksState : JSONSupport {
    float dayPercents = 0; ///< 0 to 1; anything else reads as 0.
    std::vector<int> visibleTasks;

    void fromJSON(const JSONObject& json) override;
    JSONObject toJSON() const override;
};

/// Whether the day before the current one is still to be closed, and the action that closes it.
struct NewDayInfo {
    bool hasNewDay = false;
    const SerTaskDay* newDay = nullptr;
    std::optional<FinishDayAction> finishDayAction;
};

/// Plays tasks' scenes on the map. The map's scene player registers itself with `TaskManager::setScenePlayer` while
/// it can play; each call answers `done` once, true when the scene has played to its end.
class TaskScenePlayer {
public:
    virtual void showTaskActions(const SerTask& task, CallbackSuccess done) = 0;
    virtual void showCustomTaskActions(const SerCustomTask& task, CallbackSuccess done) = 0;
    /// The rest of a task's scene, after its timer.
    virtual void continueTaskActionAfterTimer(const SerTask& task, CallbackSuccess done) = 0;
    virtual bool isPlaying() const = 0;

protected:
    ~TaskScenePlayer() = default;
};

/// The live state of the story: done tasks, the current day, the active tasks, the stars to spend, timers and their
/// speed-up prices, decoration prices and the closing of days. It keeps nothing of its own but what the tasks pop-up
/// showed: everything else follows from the player record, and changes only through the task actions.
class TaskManager : public Singleton<TaskManager> {
public:
    enum class PricingMode { NoDecor = 0, FirstChoice = 1, EditExisting = 2, FreeEditExisting = 3 };

    static constexpr int ServerID_Timer = 1;
    static constexpr int ServerID_Done = 10;
    static constexpr int SERVER_ID_FIRST_OLD_FREE_DECOR = 11;
    static constexpr int SERVER_ID_LAST_OLD_FREE_DECOR = 13;
    static constexpr int MIN_HOLIDAY_DECOR_SERVER_ID = 1000;
    static constexpr const char* StorageKey = "taskpopup.state";
    static constexpr const char* STORAGE_KEY_VISITORS_TUTORIAL = "completedVisitorsTutorial";
    static constexpr int DAY_AFTER_WHICH_TO_SHOW_VISITORS = 4;

    TaskManager();

    /// Reads what the tasks pop-up showed, then follows the player record.
    Routine init();
    /// The books are the world holder's, which may read them again: nothing here outlives them.
    void ensureTasks();
    void onPlayerUpdated(const Player& me);

    // Progress

    const SerAllTasks& tasks();
    const SerAllTasks& holidayTasks();
    const SerTask* getTaskById(int id);
    bool isTaskDone(int taskId) const { return doneTasks_.contains(taskId); }
    const std::map<int, int>& getDoneTasksDic() const { return doneTasks_; }
    std::vector<const SerTask*> getDoneTasks(const std::vector<const SerTask*>& list) const;
    /// Of the entries that are done, for any player's list.
    static std::map<int, int> createDoneMap(const std::vector<CompletedTask>& list);
    static bool isAllTasksDone(const std::map<int, int>& done, const std::vector<SerTask>& list);
    static bool doesTaskDependenciesFinished(const std::map<int, int>& done, const SerTask& task);

    /// The first day with a task not done; none once all are.
    const SerTaskDay* getCurrentDayQuick(const std::map<int, int>& done, bool allowCache);
    const SerTaskDay* getCurrentDay() { return getCurrentDayQuick(doneTasks_, true); }
    /// The developer's day, else the current one, else the last; 0 without days.
    int getCurrentDayId();
    /// Not done, on the current day, with their dependencies done. A task on its timer is active.
    std::vector<const SerTask*> getActiveTasks();
    /// The share of the day's stars spent on done tasks, 0 to 1; 0 for a day that costs nothing.
    float getDayProgress(const SerTaskDay& day) const;

    int getStarsQuantity() const;
    bool canFinishTask(const SerTask& task) const { return getStarsQuantity() >= task.stars; }
    /// Raised with the balance when it changes.
    Signal<int>& signalStarsChanged();
    /// Whether the tasks button should call for attention.
    bool hasNewTasks();

    const ShownTasksState& getShownTasksState() const { return shownTasksState_; }
    void saveShownTasksState(ShownTasksState state);

    // Approval

    /// Records a state change of a task: `timer` in ms, 0 for none.
    void approveTask(const SerTask& task, int serverId, int64_t timer, PricingMode pricingMode);
    static bool isHolidayTask(const SerTask& task);
    static void approveCommonTask(int taskId, int serverId, int64_t timer, PricingMode pricingMode);
    static void approveHolidayTask(int taskId, int serverId);

    // Timers

    /// None for a task that is not on its timer. A timer that ends later than its own length allows is pulled back.
    std::optional<TimerInfo> getTaskTimer(const SerTask& task);
    static int getCoinsForTime(int64_t milliseconds);
    void refreshTimerInfo(TimerInfo& info) const;
    /// A tap on a timer on the map: finishes an ended one, offers the speed-up for a running one.
    void onTimerClick(TimerInfo info);
    /// Spends the price shown and plays the rest of the scene. Nothing is spent and the answer is false when the
    /// coins are short, or when, once the shop is left, the task is no longer on its timer, the timer has run out or
    /// no scene can play.
    void speedUpTask(const SerTask& task, const TimerInfo& timerInfo, const CallbackSuccess& callback);
    static bool shouldShowSpeedUp() { return true; }

    // Scenes

    void startTaskAnimation(const SerTask& task, const CallbackSuccess& callback);
    void startCustomTaskAnimation(const std::string& taskId, const CallbackSuccess& callback);
    void continueTaskAnimation(const SerTask& task, const CallbackSuccess& callback);
    /// Null clears it. The player serves while its owner lives.
    void setScenePlayer(const Object* owner, TaskScenePlayer* player);
    TaskScenePlayer* scenePlayer() const;

    // Visitors

    static bool isVisitorsTutorialCompleted();
    static void markVisitorTutorialCompleted();
    bool canShowVisitorsTutorial() { return getCurrentDayId() >= DAY_AFTER_WHICH_TO_SHOW_VISITORS; }
    bool canShowVisitors() { return isVisitorsTutorialCompleted() && canShowVisitorsTutorial(); }

    // New day

    NewDayInfo getNewDayInfo();
    static BonusGift getFinishDayGift();
    void finishDay(const NewDayInfo& info);

    // Decoration prices

    static PricingMode getDecorEditPricingMode() { return PricingMode::FreeEditExisting; }
    static bool isDecorEditFree() { return true; }
    /// Coins; 0 for a free or a bought variant.
    int getPriceForServerId(const SerTask& task, int serverId, PricingMode pricingMode) const;
    bool isPaidDecorBought(const SerTask& task, int serverId, PricingMode pricingMode) const {
        return getPriceForServerId(task, serverId, pricingMode) == 0;
    }
    static int getPaidDecorPrice(const SerTask& task, int serverId);
    /// 0 for a task that has no entry.
    static int getCurrentServerId(int taskId);
    static bool isPlayerHasPaidDecor(int taskId, int serverId);
    /// -1 when every pair is an old free variant.
    static int getCheapestPaidDecor(const std::vector<SerTask::PricePair>& decors);
    bool canBuyDecorForVideo(int serverId, const SerTask& task, PricingMode pricingMode) const;
    /// -1 when no variant can be had for a video.
    int getVideoDecorId(const SerTask& task, PricingMode pricingMode) const;
    /// The same for the same player and task.
    static int getSeed(int taskId);
    /// The index of one of `count` variants, the same for the same player and task; 0 for an empty list.
    static int getRandomDecorIndexBySeed(const SerTask& task, int count);
    template <class Variant>
    static const Variant& getRandomDecorBySeed(const SerTask& task, const std::vector<Variant>& decors) {
        return decors.at(getRandomDecorIndexBySeed(task, static_cast<int>(decors.size())));
    }
    static int getPriceForHolidayServerId(const SerTask& task, int serverId, PricingMode pricingMode);
    static bool isPaidHolidayDecorBought(const SerTask& task, int serverId, PricingMode pricingMode) {
        return getPriceForHolidayServerId(task, serverId, pricingMode) == 0;
    }
    /// The done task that lets the player change the look of the object's group, or a holiday one; null for none.
    const SerTask* getChangeVariationTask(const SerObject& object);

    /// Raised with the new day's id when a day is closed.
    SignalInt signalOnNewDay;
    /// The developer's day; -1 for none.
    int overrideDayId = -1;

private:
    static int spentStars(const Player& player);

    std::map<int, int> doneTasks_;
    const SerTaskDay* currentDayCache_ = nullptr;
    const SerAllTasks* cachedBook_ = nullptr; ///< The book that the cached day lies in.
    ShownTasksState shownTasksState_;
    Owner scenePlayerOwner_;
    TaskScenePlayer* scenePlayer_ = nullptr;
};

} // namespace zovav
