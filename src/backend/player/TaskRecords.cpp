/*
 * Converts started tasks and bought decorations to compact rows of numbers and back. Position
 * alone gives a number its meaning, so the order in toArray and readArray must stay the same.
 */
#include "backend/player/TaskRecords.h"

#include "framework/util/TimeUtilsMS.h"

namespace zovav {
namespace {

/// The elements that hold at least a task id and a server id.
std::vector<JSONArray> rowsOf(const JSONArray& array) {
    std::vector<JSONArray> rows;
    for (const JSONType& element : array) {
        // Anything else is skipped, so one malformed element does not cost the player the rest of
        // the list.
        if (const auto row = element.toArray(); row && row->Count() >= 2) {
            rows.push_back(*row);
        }
    }
    return rows;
}

} // namespace

JSONArray CompletedTask::toArray(const std::vector<CompletedTask>& tasks) {
    JSONArray array;
    for (const CompletedTask& task : tasks) {
        JSONArray row;
        row.Add(task.taskId).Add(task.serverId);
        // A prize forces the time out even when it is 0, to keep the prize at index 3: 18, 4, 0,
        // 50 is written whole, while 18, 4, 0, 0 shrinks to [18, 4].
        if (task.endTime != 0 || task.coinsPrize != 0) {
            row.Add(task.endTime);
        }
        if (task.coinsPrize != 0) {
            row.Add(task.coinsPrize);
        }
        array.Add(row);
    }
    return array;
}

std::vector<CompletedTask> CompletedTask::readArray(const JSONArray& array) {
    std::vector<CompletedTask> tasks;
    for (const JSONArray& row : rowsOf(array)) {
        // Relies on getLong and getInt giving 0 for the positions that a short row leaves out.
        tasks.push_back({row.getInt(0), row.getInt(1), TimeUtilsMS::clampTime(row.getLong(2)), row.getInt(3)});
    }
    return tasks;
}

JSONArray TaskPaidDecorItem::toArray(const std::vector<TaskPaidDecorItem>& items) {
    JSONArray array;
    for (const TaskPaidDecorItem& item : items) {
        array.Add(JSONArray().Add(item.taskId).Add(item.serverId));
    }
    return array;
}

std::vector<TaskPaidDecorItem> TaskPaidDecorItem::readArray(const JSONArray& array) {
    std::vector<TaskPaidDecorItem> items;
    for (const JSONArray& row : rowsOf(array)) {
        items.push_back({row.getInt(0), row.getInt(1)});
    }
    return items;
}

} // namespace zovav
