#pragma once

#include <cstdint>
#include <vector>

#include "framework/json/Json.h"

namespace zovav {

/// A task that has been started. Stored as [taskId, serverId, endTime, coinsPrize], without trailing zeros.
struct CompletedTask {
    int taskId = 0;
    int serverId = 0; ///< Below 10 the task waits on its timer; from 10 it is done, with this decoration.
    int64_t endTime = 0;
    int coinsPrize = 0;

    static JSONArray toArray(const std::vector<CompletedTask>& tasks);
    static std::vector<CompletedTask> readArray(const JSONArray& array);

    bool operator==(const CompletedTask&) const = default;
};

/// A decoration variant that was bought. Stored as [taskId, serverId].
struct TaskPaidDecorItem {
    int taskId = 0;
    int serverId = 0;

    static JSONArray toArray(const std::vector<TaskPaidDecorItem>& items);
    static std::vector<TaskPaidDecorItem> readArray(const JSONArray& array);

    bool operator==(const TaskPaidDecorItem&) const = default;
};

} // namespace zovav
