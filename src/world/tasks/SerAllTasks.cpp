/*
 * Turns the tasks, their actions and their days into JSON and back, and finds them by id. Records
 * read themselves key by key, and many optional keys are written only when there is something to
 * say. `SerAllTasks::fromJSON` loads the days and then builds maps that point at the tasks and
 * days inside its own lists. Those lists must therefore not be changed without building the maps
 * again, and a pointer handed out by a lookup lasts only until the next load.
 */
#include "world/tasks/SerAllTasks.h"

#include <algorithm>

namespace zovav {
namespace {

// An absent key leaves the field as it was and does not clear it, so reading into a used record
// keeps its old value. The two list readers below do the same.
void readIfPresent(const JSONObject& json, std::string_view key, std::optional<std::string>& field) {
    if (json.hasKey(key)) {
        field = json.getString(key);
    }
}

template <class Record>
void readListIfPresent(const JSONObject& json, std::string_view key, std::vector<Record>& field) {
    if (json.hasKey(key)) {
        field = JSONArray::read<Record>(json.getArray(key));
    }
}

void readIntsIfPresent(const JSONObject& json, std::string_view key, std::vector<int>& field) {
    if (json.hasKey(key)) {
        field = JSONArray::readInt(json.getArray(key));
    }
}

// An empty list gets no key, which the readers above take as nothing to change.
template <class List>
void writeUnlessEmpty(JSONObject& json, std::string_view key, const List& list) {
    if (!list.empty()) {
        json.set(key, JSONArray::toArray(list));
    }
}

} // namespace

void SerTaskAction::fromJSON(const JSONObject& json) {
    type = json.getInt("t");
    // The views share slots, so an absent key must leave whatever a caller put there.
    if (json.hasKey("f1")) {
        valFloat1 = json.getFloat("f1");
    }
    if (json.hasKey("f2")) {
        valFloat2 = json.getFloat("f2");
    }
    for (const auto& [key, slot] : {std::pair{"i1", &valInt1}, {"i2", &valInt2}, {"i3", &valInt3}}) {
        if (json.hasKey(key)) {
            *slot = json.getInt(key);
        }
    }
    for (const auto& [key, slot] : {std::pair{"s1", &valString1}, {"s2", &valString2}, {"s3", &valString3}}) {
        if (json.hasKey(key)) {
            *slot = json.getString(key).value_or("");
        }
    }
    // The key's presence alone counts, so "b1": 0 also reads as true. A flag that is already set
    // is never cleared here.
    valBool1 = valBool1 || json.hasKey("b1");
    valBool2 = valBool2 || json.hasKey("b2");
}

// Zeros, empty strings and false flags are left out: with `valInt1` 5 and `valInt2` 0, "i1" is
// written and "i2" is not.
JSONObject SerTaskAction::toJSON() const {
    JSONObject json;
    json.set("t", type);
    for (const auto& [key, value] : {std::pair{"f1", valFloat1}, {"f2", valFloat2}}) {
        if (value != 0) {
            json.set(key, value);
        }
    }
    for (const auto& [key, value] : {std::pair{"i1", valInt1}, {"i2", valInt2}, {"i3", valInt3}}) {
        if (value != 0) {
            json.set(key, value);
        }
    }
    for (const auto& [key, value] : {std::pair{"s1", &valString1}, {"s2", &valString2}, {"s3", &valString3}}) {
        if (!value->empty()) {
            json.set(key, *value);
        }
    }
    for (const auto& [key, value] : {std::pair{"b1", valBool1}, {"b2", valBool2}}) {
        if (value) {
            json.set(key, 1);
        }
    }
    return json;
}

void SerTaskSpawningPoint::fromJSON(const JSONObject& json) {
    trackId = json.getString("i");
    heroId = json.getString("h");
    taskId = json.getInt("t");
    isTemporary = json.getInt("tp") == 1;
    // The end task has a meaning only for a temporary point, so "ut" is read, and written, only
    // along with "tp".
    if (isTemporary) {
        spawnUntilTaskId = json.getInt("ut");
    }
}

JSONObject SerTaskSpawningPoint::toJSON() const {
    JSONObject json;
    json.set("i", trackId).set("h", heroId).set("t", taskId);
    if (isTemporary) {
        json.set("tp", 1).set("ut", spawnUntilTaskId);
    }
    return json;
}

void SerTask::Pair::fromJSON(const JSONObject& json) {
    stateId = json.getString("st");
    serverId = json.getInt("se");
}

JSONObject SerTask::Pair::toJSON() const {
    JSONObject json;
    json.set("st", stateId).set("se", serverId);
    return json;
}

void SerTask::PricePair::fromJSON(const JSONObject& json) {
    serverId = json.getInt("se");
    price = json.getInt("pr");
}

JSONObject SerTask::PricePair::toJSON() const {
    JSONObject json;
    json.set("se", serverId).set("pr", price);
    return json;
}

// Empty both when no pair has the id and when the pair found has no state, so callers cannot tell
// the two apart.
std::optional<std::string> SerTask::getStateByServerId(int serverId) const {
    const auto found = std::ranges::find(serverIds, serverId, &Pair::serverId);
    return found == serverIds.end() ? std::nullopt : found->stateId;
}

// A pair without a state matches nothing, not even an empty string. Callers must handle -1, as
// `stateToServerId` does.
int SerTask::getServerIdByState(std::string_view state) const {
    const auto found = std::ranges::find_if(serverIds, [state](const Pair& pair) { return pair.stateId == state; });
    return found == serverIds.end() ? -1 : found->serverId;
}

int64_t SerTask::getTimerTime() const {
    const auto found = std::ranges::find(actions, TaskActionType::ChangeStateWithTimer, &SerTaskAction::actionType);
    // Only the first timer action counts. The value is widened before it is multiplied: 3,000,000
    // becomes 3,000,000,000, which a 32-bit int could not hold.
    return found == actions.end() ? 0 : int64_t{found->timerTime()} * 1000;
}

// Points into `actions`, so it holds only while that list is unchanged. Null means that the task
// offers no choice.
const SerTaskAction* SerTask::getVariationTask() const {
    const auto found = std::ranges::find(actions, TaskActionType::ChangeStateChoose, &SerTaskAction::actionType);
    return found == actions.end() ? nullptr : &*found;
}

// A line feed becomes a space, while a carriage return or a tab vanishes: "A\r\nB\tC" gives "A
// BC".
std::string SerTask::removeLines(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (const char letter : text) {
        if (letter == '\n') {
            result += ' ';
        } else if (letter != '\r' && letter != '\t') {
            result += letter;
        }
    }
    return result;
}

void SerTask::fromJSON(const JSONObject& json) {
    taskId = json.getInt("ti");
    title = json.getString("t");
    icon = json.getString("i");
    stars = json.getInt("s");
    readIfPresent(json, "thi", timerHeroIcon);
    readIfPresent(json, "tca", timerCustomAction);
    // The total marks a task of several parts; without it, a "dp" in the JSON is ignored.
    if (json.hasKey("tp")) {
        isMultiPart = true;
        doneParts = json.getInt("dp");
        totalParts = json.getInt("tp");
    }
    readIfPresent(json, "gi", groupId);
    readListIfPresent(json, "si", serverIds);
    readListIfPresent(json, "pdp", paidDecorPrices);
    readIntsIfPresent(json, "pdo", paidDecorOrder);
    readIntsIfPresent(json, "d", dependencies);
    readListIfPresent(json, "a", actions);
    // Worked out from the actions, so it must follow their reading. It is not written by `toJSON`.
    isVariationTask = getVariationTask() != nullptr;
}

JSONObject SerTask::toJSON() const {
    JSONObject json;
    json.set("ti", taskId);
    // Line breaks are flattened only on writing, so a title with some does not come back the same.
    // An absent title stays absent.
    json.set("t", title ? std::optional(removeLines(*title)) : std::nullopt);
    json.set("i", icon).set("s", stars);
    if (timerHeroIcon) {
        json.set("thi", *timerHeroIcon);
    }
    if (timerCustomAction) {
        json.set("tca", *timerCustomAction);
    }
    if (isMultiPart) {
        json.set("tp", totalParts).set("dp", doneParts);
    }
    if (groupId) {
        json.set("gi", *groupId);
    }
    writeUnlessEmpty(json, "si", serverIds);
    writeUnlessEmpty(json, "pdp", paidDecorPrices);
    writeUnlessEmpty(json, "pdo", paidDecorOrder);
    writeUnlessEmpty(json, "d", dependencies);
    writeUnlessEmpty(json, "a", actions);
    return json;
}

void SerCustomTask::fromJSON(const JSONObject& json) {
    taskId = json.getString("ti");
    readListIfPresent(json, "a", actions);
}

JSONObject SerCustomTask::toJSON() const {
    JSONObject json;
    json.set("ti", taskId);
    writeUnlessEmpty(json, "a", actions);
    return json;
}

void SerTaskDay::fromJSON(const JSONObject& json) {
    dayId = json.getInt("di");
    dayIcon = json.getString("ic");
    tasks = JSONArray::read<SerTask>(json.getArray("t"));
    readListIfPresent(json, "sp", spawningPoints);
    isDebug = json.getBool("d");
}

JSONObject SerTaskDay::toJSON() const {
    JSONObject json;
    json.set("di", dayId)
        .set("t", JSONArray::toArray(tasks))
        .set("ic", dayIcon)
        .set("sp", JSONArray::toArray(spawningPoints))
        .set("d", isDebug);
    return json;
}

void SerTaskCustomDay::fromJSON(const JSONObject& json) {
    tasks = JSONArray::read<SerCustomTask>(json.getArray("t"));
}

JSONObject SerTaskCustomDay::toJSON() const {
    JSONObject json;
    json.set("t", JSONArray::toArray(tasks));
    return json;
}

const SerTask* SerAllTasks::getTaskById(int id) const {
    const auto found = tasks_.find(id);
    return found == tasks_.end() ? nullptr : found->second;
}

const SerCustomTask* SerAllTasks::getCustomTaskById(const std::string& id) const {
    const auto found = customTasks_.find(id);
    return found == customTasks_.end() ? nullptr : found->second;
}

// The id is a task's and the answer is the day holding it; `getDayById` is the one that takes a
// day's own id.
const SerTaskDay* SerAllTasks::getTaskDay(int id) const {
    const auto found = tasksDays_.find(id);
    return found == tasksDays_.end() ? nullptr : found->second;
}

const SerTaskDay* SerAllTasks::getDayById(int dayId) const {
    const auto found = std::ranges::find(days, dayId, &SerTaskDay::dayId);
    return found == days.end() ? nullptr : &*found;
}

const SerTask* SerAllTasks::getVariationTaskForGroup(const std::string& groupId) const {
    const auto found = variationTasks_.find(groupId);
    return found == variationTasks_.end() ? nullptr : found->second;
}

void SerAllTasks::fromJSON(const JSONObject& json) {
    days = JSONArray::read<SerTaskDay>(json.getArray("d"));
    if (!isDebugMode) {
        // Debug days go before the maps are built, because erasing moves the remaining days and
        // would leave pointers to the wrong ones. `isDebugMode` must be set before the load to
        // keep them.
        std::erase_if(days, [](const SerTaskDay& day) { return day.isDebug; });
    }
    tasks_.clear();
    tasksDays_.clear();
    variationTasks_.clear();
    for (const SerTaskDay& day : days) {
        for (const SerTask& task : day.tasks) {
            // If a task id occurs twice, the later task wins here, and its day wins in the map
            // below. The same goes for two variation tasks of one group.
            tasks_.insert_or_assign(task.taskId, &task);
            tasksDays_.insert_or_assign(task.taskId, &day);
            if (task.isVariationTask && task.groupId) {
                variationTasks_.insert_or_assign(*task.groupId, &task);
            }
        }
    }
    customDays = JSONArray::read<SerTaskCustomDay>(json.getArray("cd"));
    customTasks_.clear();
    for (const SerTaskCustomDay& day : customDays) {
        for (const SerCustomTask& task : day.tasks) {
            // A custom task without an id cannot be looked up, but it stays in `customDays` and is
            // written back.
            if (task.taskId) {
                customTasks_.insert_or_assign(*task.taskId, &task);
            }
        }
    }
}

// Writes the days as held, so debug days dropped on loading are missing from the result.
JSONObject SerAllTasks::toJSON() const {
    JSONObject json;
    json.set("d", JSONArray::toArray(days)).set("cd", JSONArray::toArray(customDays));
    return json;
}

} // namespace zovav
