/*
 * Reads the world, the two task books and the dialogs, either in routines that report progress or
 * at once, and answers questions about a player's progress from them. The answers are worked out
 * afresh from the completed-task records that the caller passes in, and nothing of them is kept
 * here. Two rules run through them: a record with a server id above 9 counts as done, and the
 * current day is the first with a task that is not. The queries accept a missing book and then
 * give an empty table, or day 1.
 */
#include "world/map/WorldHolder.h"

#include "framework/json/JsonResource.h"
#include "framework/loading/LoadingTasks.h"
#include "world/map/WorldStateInfo.h"
#include "world/tasks/TaskManager.h"

#include <unordered_set>

namespace zovav {
namespace {

/// The progress of the start-up load: the sum of each book's part.
struct PercentsHolder {
    int aTotal = 0; ///< The world, 0 to 50.
    int bTotal = 0; ///< The ordinary tasks, 0 to 20.
    int cTotal = 0; ///< The dialogs, 0 to 20.
    int dTotal = 0; ///< The holiday tasks, 0 to 10.
    CallbackPercents percents;

    void notify() const { callIfSet(percents, aTotal + bTotal + cTotal + dTotal); }
};

// Makes the callback for one book: its own 0 to 100 is scaled to 0 to `full` and stored in its
// part. The value is assigned, not added, so repeated reports do not pile up. With the world and
// the ordinary tasks read, dialogs at 50 store 10, and the sum reported is 50 + 20 + 10 = 80. The
// callbacks share ownership of the holder, which therefore lives as long as one of them does.
CallbackPercents share(const std::shared_ptr<PercentsHolder>& holder, int PercentsHolder::*part, int full) {
    return LoadingTaskList::createModifiedPercent(
        [holder, part](int value) {
            (*holder).*part = value;
            holder->notify();
        },
        0, full);
}

/// A task is done from server id 10 on.
std::unordered_set<int> doneTaskIds(const std::vector<CompletedTask>& list) {
    std::unordered_set<int> done;
    for (const CompletedTask& entry : list) {
        // One entry above 9 is enough for a task, even if the list also has a lower one for it.
        if (entry.serverId > 9) {
            done.insert(entry.taskId);
        }
    }
    return done;
}

/// The first day with a task not yet done.
const SerTaskDay* currentDay(const SerAllTasks& book, const std::unordered_set<int>& done) {
    for (const SerTaskDay& day : book.days) {
        // A day without tasks counts as done, because `all_of` is true for an empty list.
        if (!std::ranges::all_of(day.tasks, [&done](const SerTask& task) { return done.contains(task.taskId); })) {
            return &day;
        }
    }
    // Null means that no day is left to do, which is also the result for a book without days.
    return nullptr;
}

} // namespace

LoadingTaskPtr WorldHolder::getLoadingTask() {
    return LoadingTaskCoroutine::create(
        [this](CallbackPercents percents) { return loadProductionWorldAsync(std::move(percents)); });
}

Routine WorldHolder::loadProductionWorldAsync(CallbackPercents percents) {
    const auto holder = std::make_shared<PercentsHolder>();
    holder->percents = std::move(percents);
    // Noted before the first wait, so what this run reads is settled here and does not change
    // while it is suspended.
    const bool hasWorld = world != nullptr;
    const bool hasTasks = tasks != nullptr;
    const bool hasDialogs = dialogs != nullptr;
    const bool hasHoliday = holidayTasks != nullptr;
    // Each book is read to its end before the next starts.
    if (hasWorld) {
        // A book that is held already reports its full part, so that the sum still ends at 100.
        holder->aTotal = 50;
        holder->notify();
    } else {
        Routine reading = readWorldFromFileAsync(share(holder, &PercentsHolder::aTotal, 50));
        co_await std::move(reading);
    }
    if (hasTasks) {
        holder->bTotal = 20;
        holder->notify();
    } else {
        Routine reading = readTasksFromFileAsync(SerAllTasks::kResource, debugName(SerAllTasks::kResource),
                                                 DecorType::Ordinary, share(holder, &PercentsHolder::bTotal, 20));
        co_await std::move(reading);
    }
    if (hasDialogs) {
        holder->cTotal = 20;
        holder->notify();
    } else {
        Routine reading = readDialogsFromFileAsync(share(holder, &PercentsHolder::cTotal, 20));
        co_await std::move(reading);
    }
    if (hasHoliday) {
        holder->dTotal = 10;
        holder->notify();
    } else {
        Routine reading =
            readTasksFromFileAsync(SerAllTasks::kHolidayResource, debugName(SerAllTasks::kHolidayResource),
                                   DecorType::Holiday, share(holder, &PercentsHolder::dTotal, 10));
        co_await std::move(reading);
    }
}

Routine WorldHolder::readWorldFromFileAsync(CallbackPercents percents) {
    JsonResource::Result<SerWorld> result;
    Routine reading = JsonResource::readResourceFromFileMultithreaded(worldName(), std::move(percents), result);
    co_await std::move(reading);
    // The member changes only after the read has ended; a failed read leaves null, even over an
    // earlier value.
    world = result.value ? std::make_unique<SerWorld>(std::move(*result.value)) : nullptr;
}

Routine WorldHolder::readTasksFromFileAsync(std::string fileName, std::string debugFileName, DecorType type,
                                            CallbackPercents percents) {
    SerAllTasks::init();
    JsonResource::Result<SerAllTasks> result;
    Routine reading = JsonResource::readResourceFromFileMultithreaded(isDebug ? debugFileName : fileName,
                                                                      std::move(percents), result);
    co_await std::move(reading);
    // The reader has reported what went wrong, and the game stops at the end of the frame.
    (type == DecorType::Holiday ? holidayTasks : tasks) =
        result.value ? std::make_unique<SerAllTasks>(std::move(*result.value)) : nullptr;
}

Routine WorldHolder::readDialogsFromFileAsync(CallbackPercents percents) {
    JsonResource::Result<SerAllDialogs> result;
    Routine reading =
        JsonResource::readResourceFromFileMultithreaded(SerAllDialogs::kResource, std::move(percents), result);
    co_await std::move(reading);
    dialogs = result.value ? std::make_unique<SerAllDialogs>(std::move(*result.value)) : nullptr;
}

void WorldHolder::loadWorld(const CallbackVoid& callback, bool is_debug) {
    // In the same mode only what is missing is read, so a repeated call costs nothing but the
    // callback.
    if (is_debug == isDebug) {
        if (!world) {
            readWorldFromFile();
        }
    } else {
        // These three depend on the mode and go before the flag changes, since the file names are
        // chosen by it. The dialogs have one file for both modes and stay. If a read throws after
        // this, the mode is already the new one, and another call with the same flag reads what is
        // still null.
        tasks.reset();
        holidayTasks.reset();
        world.reset();
        isDebug = is_debug;
        readWorldFromFile();
    }
    if (!tasks) {
        readTasksFromFile(SerAllTasks::kResource, debugName(SerAllTasks::kResource), DecorType::Ordinary);
    }
    if (!holidayTasks) {
        readTasksFromFile(SerAllTasks::kHolidayResource, debugName(SerAllTasks::kHolidayResource), DecorType::Holiday);
    }
    if (!dialogs) {
        readDialogsFromFile();
    }
    callIfSet(callback);
}

// The reader reports a file that it cannot read before it throws, so the game stops on it as a start does.
void WorldHolder::readWorldFromFile() {
    // If the read throws, the assignment does not happen and the member keeps what it had.
    world = std::make_unique<SerWorld>(JsonResource::readResourceFromFile<SerWorld>(worldName()));
}

void WorldHolder::readTasksFromFile(const std::string& fileName, const std::string& debugFile, DecorType type) {
    SerAllTasks::init();
    (type == DecorType::Holiday ? holidayTasks : tasks) =
        std::make_unique<SerAllTasks>(JsonResource::readResourceFromFile<SerAllTasks>(isDebug ? debugFile : fileName));
}

void WorldHolder::readDialogsFromFile() {
    dialogs =
        std::make_unique<SerAllDialogs>(JsonResource::readResourceFromFile<SerAllDialogs>(SerAllDialogs::kResource));
}

WorldHolder::WorldState WorldHolder::getWorldState(const SerAllTasks* book, const std::vector<CompletedTask>& list) {
    WorldState state;
    if (!book) {
        return state;
    }
    for (const CompletedTask& entry : list) {
        const SerTask* task = book->getTaskById(entry.taskId);
        // Records of tasks that this book does not know, or that belong to no state group, have no
        // say in the look.
        if (!task || !task->groupId) {
            continue;
        }
        // A server id without a state leaves the group as an earlier record set it.
        if (const std::optional<std::string> stateId = task->getStateByServerId(entry.serverId)) {
            state[*task->groupId] = *stateId;
        }
    }
    return state;
}

OrderedMap<std::string, TimerInfo> WorldHolder::getTimerGroups(const std::vector<CompletedTask>& list) const {
    OrderedMap<std::string, TimerInfo> timers;
    if (!tasks) {
        return timers;
    }
    for (const CompletedTask& entry : list) {
        const SerTask* task = tasks->getTaskById(entry.taskId);
        // Just the records that stand at the timer stage count here, not those before or after it.
        if (!task || !task->groupId || entry.serverId != TaskManager::ServerID_Timer) {
            continue;
        }
        // The task manager may have no timer for the task, and then the group is left out.
        if (std::optional<TimerInfo> timer = TaskManager::Instance().getTaskTimer(*task)) {
            timers[*task->groupId] = *timer;
        }
    }
    return timers;
}

WorldHolder::WorldState WorldHolder::getOrdinaryWorldState(const std::vector<CompletedTask>& list) const {
    return getWorldState(tasks.get(), list);
}

WorldHolder::WorldState WorldHolder::getHolidayWorldState(const std::vector<CompletedTask>& list) const {
    return getWorldState(holidayTasks.get(), list);
}

WorldHolder::WorldState WorldHolder::getDrawnWorldState(const IWorldStateInfo& info) const {
    WorldState state = getOrdinaryWorldState(info.getCompletedTasks());
    for (const auto& [group, holidayState] : getHolidayWorldState(info.getHolidayCompletedTasks())) {
        state[group] = holidayState;
    }
    return state;
}

void WorldHolder::applyWorldState(SerWorld& copy, const WorldState& state) {
    // The table is kept on the copy even when there is no root to apply it to.
    copy.worldState = state;
    if (!copy.root) {
        return;
    }
    for (SerGroup* group : copy.root->stateGroups) {
        if (!group->statesGroupId) {
            continue;
        }
        const auto found = state.find(*group->statesGroupId);
        // Transition states exist only while a change is shown, never in a record.
        const bool applies = found != state.end() && !SerGroup::isTechnicalState(found->second);
        // Groups that the table does not name go back to the default, so nothing of an earlier
        // state stays on the copy.
        group->currentState = applies ? found->second : std::string(SerGroup::DefaultState);
        group->currentTransitionState.reset();
    }
}

int WorldHolder::getCurrentDayId(const std::vector<CompletedTask>& list) const {
    if (!tasks || tasks->days.empty()) {
        return 1;
    }
    const SerTaskDay* today = currentDay(*tasks, doneTaskIds(list));
    // With no day left to do, the last in the book's order is taken, not the one with the highest
    // id.
    return today ? today->dayId : tasks->days.back().dayId;
}

// Fills one table in two passes, first from the days before the current one and then from the
// current day, so a later point for a hero replaces an earlier one. A hero placed on track A on
// day 1 and on track B on day 2 stands on B once day 2 is over.
OrderedMap<std::string, std::string> WorldHolder::getHeroSpawningPoints(const std::vector<CompletedTask>& list,
                                                                        const IWorldStateInfo& worldStateInfo) const {
    OrderedMap<std::string, std::string> points;
    if (!tasks) {
        return points;
    }
    const std::unordered_set<int> done = doneTaskIds(list);
    const SerTaskDay* today = currentDay(*tasks, done);
    const auto place = [&points](const SerTaskSpawningPoint& point) {
        if (point.heroId && point.trackId) {
            points[*point.heroId] = *point.trackId;
        }
    };
    for (const SerTaskDay& day : tasks->days) {
        // Stopping here relies on the days being stored by rising id. With no current day the loop
        // runs through the whole book.
        if (today && day.dayId >= today->dayId) {
            break;
        }
        for (const SerTaskSpawningPoint& point : day.spawningPoints) {
            // A temporary point has no effect beyond its own day.
            if (!point.isTemporary) {
                place(point);
            }
        }
    }
    if (!today) {
        return points;
    }
    for (const SerTaskSpawningPoint& point : today->spawningPoints) {
        // Task id 0 marks a point that applies from the start of the day.
        const bool reached = point.taskId == 0 || done.contains(point.taskId);
        // A temporary point lasts until its closing task is done. With task 5 to open it and task
        // 7 to close it, it holds while 5 is done and 7 is not; after 7, the hero is back at the
        // place that the other points give.
        const bool holds =
            !point.isTemporary || (worldStateInfo.isCurrentPlayerMode() && !done.contains(point.spawnUntilTaskId));
        if (reached && holds) {
            place(point);
        }
    }
    return points;
}

} // namespace zovav
