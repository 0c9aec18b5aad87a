#pragma once

#include "backend/player/TaskRecords.h"
#include "framework/core/Callbacks.h"
#include "framework/core/Routine.h"
#include "framework/core/Singleton.h"
#include "framework/loading/LoadingTask.h"
#include "framework/util/OrderedMap.h"
#include "world/map/SerWorld.h"
#include "world/tasks/SerAllTasks.h"
#include "world/tasks/dialogs/SerAllDialogs.h"

#include <memory>
#include <string>
#include <vector>

namespace zovav {

class IWorldStateInfo;
struct TimerInfo;

/// Keeps the map's read-only resources, read once at start-up, and turns a player's completed tasks into the look
/// of the map. A world or book that cannot be read is reported to `UnreadableResources` and stays null: the game stops
/// for it at the end of the frame.
class WorldHolder : public Singleton<WorldHolder> {
public:
    enum class DecorType { Ordinary = 0, Holiday = 1 };

    using WorldState = OrderedMap<std::string, std::string>;

    /// Null until read, or when it could not be.
    std::unique_ptr<SerWorld> world;
    std::unique_ptr<SerAllTasks> tasks;
    std::unique_ptr<SerAllTasks> holidayTasks;
    std::unique_ptr<SerAllDialogs> dialogs;
    /// Read the debug twins of the world and the task books.
    bool isDebug = false;

    /// Of the resources list: the world 50, the ordinary tasks 20, the dialogs 20 and the holiday tasks 10 of its
    /// progress. What is held already is not read again.
    LoadingTaskPtr getLoadingTask();
    Routine loadProductionWorldAsync(CallbackPercents percents);

    /// At once, for tools. A change of `is_debug` reads the world and the task books again, but not the dialogs.
    /// Throws at the first file that cannot be read, without calling back.
    void loadWorld(const CallbackVoid& callback, bool is_debug);

    /// State-group id to state, for one book: later entries for a group replace earlier ones.
    static WorldState getWorldState(const SerAllTasks* book, const std::vector<CompletedTask>& list);
    WorldState getOrdinaryWorldState(const std::vector<CompletedTask>& list) const;
    WorldState getHolidayWorldState(const std::vector<CompletedTask>& list) const;
    /// The ordinary book's states, with the holiday book's over them.
    WorldState getDrawnWorldState(const IWorldStateInfo& info) const;
    /// Puts every state group of a drawn copy in its state from `state`, or in "default".
    static void applyWorldState(SerWorld& copy, const WorldState& state);

    /// The day that the player is on: the first of the ordinary book with a task not yet done, the last when all
    /// are done, and 1 for an empty book.
    int getCurrentDayId(const std::vector<CompletedTask>& list) const;

    /// Hero id to walk-graph track id, from the ordinary book's days up to the current one.
    OrderedMap<std::string, std::string> getHeroSpawningPoints(const std::vector<CompletedTask>& list,
                                                               const IWorldStateInfo& worldStateInfo) const;

    /// State-group id to the running timer of the task that left the group in its timer state, from the ordinary
    /// book; the timers are the task manager's, of the current player.
    OrderedMap<std::string, TimerInfo> getTimerGroups(const std::vector<CompletedTask>& list) const;

private:
    Routine readWorldFromFileAsync(CallbackPercents percents);
    Routine readTasksFromFileAsync(std::string fileName, std::string debugFileName, DecorType type,
                                   CallbackPercents percents);
    Routine readDialogsFromFileAsync(CallbackPercents percents);

    void readWorldFromFile();
    void readTasksFromFile(const std::string& fileName, const std::string& debugFile, DecorType type);
    void readDialogsFromFile();

    /// The debug twin of a resource.
    static std::string debugName(std::string_view resource) { return std::string(resource) + "_test"; }
    std::string worldName() const { return isDebug ? debugName(SerWorld::kResource) : SerWorld::kResource; }
};

} // namespace zovav
