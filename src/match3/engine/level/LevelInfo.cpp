/*
 * Builds a level's board, core data and aims from JSON, and keeps the JSON as text for later use.
 * During construction `reading_` points at the caller's object, and `iterateEntries` with its two
 * wrappers reads from there; afterwards it is null and each such call parses the text again. Bad
 * entries are logged and skipped, so a level can load and still be unplayable, which `findProblem`
 * reports.
 */
#include "match3/engine/level/LevelInfo.h"

#include "match3/engine/level/LevelJson.h"
#include "match3/engine/registry/FeatureManager.h"
#include "platform/Log.h"

#include <algorithm>

namespace zovav {

namespace {

AimPart readAim(const JSONObject& json) {
    const FeatureManager& registry = FeatureManager::Instance();
    AimPart aim;
    aim.remaining = json.getInt("quantity");
    aim.aimInfo = registry.getTaskTypeByName(json.getString("task").value_or(""));
    // An unknown task does not stop the loading: the aim is kept with a null `aimInfo`, and
    // `findProblem` names it later.
    aim.taskType = aim.aimInfo != nullptr ? aim.aimInfo->taskType : TaskType::None;
    aim.taskTag = registry.aimTaskTagMapping.getValue(json.getString("taskTag").value_or("")).value_or(0);
    aim.helperTextureId = json.getString("textureId");
    return aim;
}

AimList readAims(const LevelInfo& level, const JSONObject& tasks) {
    std::vector<AimPart> aims;
    const JSONArray list = tasks.getArray("list").value_or(JSONArray());
    // Real levels have a handful; thousands would only make the game and its screens slow to build.
    if (list.Count() > LevelInfo::kMostAims) {
        throw LevelError(fmt::format(R"(Level {}: "tasks" must list at most {} aims, not {})", level.levelId,
                                     LevelInfo::kMostAims, list.Count()));
    }
    for (const JSONType& entry : list) {
        if (const std::optional<JSONObject> aim = entry.toObject()) {
            aims.push_back(readAim(*aim));
        } else {
            level.reportSkipped("tasks", entry.ToString());
        }
    }
    return {std::move(aims), tasks.getInt("maxActive")};
}

/// An entry's count is its second element, and 0 without one.
std::optional<int> readCount(const JSONArray& entry) {
    const std::optional<int> count = entry.Count() < 2 ? 0 : readNumber(entry.get(1));
    // An empty optional compares as less than 0, so this one test turns away both unreadable and
    // negative counts.
    return count >= 0 ? count : std::nullopt;
}

} // namespace

// `reading_` is set before the readers run, so that they need not parse the text again for each
// key.
LevelInfo::LevelInfo(int levelId, const JSONObject& json, int collectionId)
    : levelId(levelId), collectionId(collectionId), version(json.getString("version")), text_(json.ToString()),
      reading_(&json) {
    for (const LevelReader& read : FeatureManager::Instance().getLevelReaders()) {
        read(*this, json);
    }
    if (const std::optional<JSONObject> aims = json.getObject("tasks")) {
        tasks = readAims(*this, *aims);
    } else {
        Log::warning("(Not Supported)LevelFormat is OLD={}", levelId);
    }
    // Comes after all readers, since any of them may still change cells.
    table.forEach([](Cell& cell, Point) { cell.updateCellConstrains(); });
    // The JSON belongs to the caller and may be gone after construction, so the pointer must not
    // outlive it.
    reading_ = nullptr;
}

JSONObject LevelInfo::parseJSON(int levelId, std::string_view text) {
    // This default is for text that is valid JSON but of another kind, such as an array.
    std::string reason = "not an object";
    const std::optional<JSONType> value = JSONType::parse(text, &reason);
    if (!value || !value->toObject()) {
        throw LevelError(fmt::format("Level {}: damaged JSON: {}", levelId, reason));
    }
    return *value->toObject();
}

JSONObject LevelInfo::json() const {
    return reading_ ? *reading_ : parseJSON(levelId, text_);
}

// The board owns its pieces through `unique_ptr` and cannot simply be copied, so the level is
// built anew from its JSON. That also restores a released board. Of the changes made since
// loading, only `moves` is carried over.
LevelInfo LevelInfo::clone() const {
    LevelInfo copy(levelId, json(), collectionId);
    copy.moves = moves;
    return copy;
}

std::optional<std::string> LevelInfo::findProblem() const {
    // A released board has size 0 on purpose and had passed this check's condition before its
    // release.
    if (!boardReleased_ && (table.width() < 1 || table.height() < 1)) {
        return R"("size" is below 1)";
    }
    if (std::ranges::none_of(coreInfo.fruitColors, [](int color) { return color != StandartFruitColor::Special; })) {
        return R"("fruits" names no colour)";
    }
    // The JSON is asked as well, because `readAims` turns a missing "list" into an empty one.
    // `tasks` is set only if the "tasks" object exists, so the dereference holds.
    if (!tasks || !json().getObject("tasks")->getArray("list")) {
        return R"("tasks" has no "list" of aims)";
    }
    if (tasks->getMaxActiveAims() < 1) {
        return R"("maxActive" of "tasks" is below 1)";
    }
    for (const AimPart& aim : tasks->getAllAims()) {
        if (aim.aimInfo == nullptr) {
            // The number counts from 1 among the aims that were kept; skipped entries are not
            // included.
            return fmt::format(R"(aim {} of "tasks" has an unknown "task")", aim.partId + 1);
        }
    }
    return std::nullopt;
}

void LevelInfo::releaseBoard() {
    // A board too small to play stays, to be found again.
    if (table.width() < 1 || table.height() < 1) {
        return;
    }
    table = Table();
    coreInfo.fruits = {};
    coreInfo.portals = {};
    // Tells `findProblem` that the empty board is no defect. The text stays, so `json` and `clone`
    // still work.
    boardReleased_ = true;
}

int LevelInfo::getExtensionID() {
    static int nextId = 0;
    return nextId++;
}

void LevelInfo::iterateEntries(std::string_view key, const std::function<bool(const JSONArray& entry)>& fn) const {
    // Owns the parsed JSON for the whole walk, because `value` points into it. It stays empty
    // during construction, when `reading_` serves instead.
    const JSONObject parsed = reading_ ? JSONObject() : json();
    const JSONType* value = (reading_ ? *reading_ : parsed).get(key);
    if (value == nullptr) {
        return;
    }
    const auto* entries = std::get_if<JSONArray>(&value->root());
    if (entries == nullptr) {
        reportSkipped(key, value->ToString());
        return;
    }
    for (const JSONType& element : *entries) {
        const auto* entry = std::get_if<JSONArray>(&element.root());
        // A callback returns false to reject an entry, which is then logged; the walk goes on with
        // the next.
        if (entry == nullptr || !fn(*entry)) {
            reportSkipped(key, element.ToString());
        }
    }
}

void LevelInfo::iterateCellsInt(std::string_view key, const std::function<void(Cell&, int count, Point)>& fn) {
    iterateEntries(key, [&](const JSONArray& entry) {
        const std::optional<Point> point = readPoint(entry.get(0));
        const std::optional<int> count = readCount(entry);
        if (!point || !count || !table.isOnBoard(*point)) {
            return false;
        }
        // An entry for a cell that is not `showable` is passed over without a log line, since it
        // is well formed.
        if (Cell& cell = table.at(*point); cell.showable) {
            fn(cell, *count, *point);
        }
        return true;
    });
}

void LevelInfo::iteratePieces(std::string_view key, int minPoints,
                              const std::function<void(const PointList&, int layers)>& fn) const {
    iterateEntries(key, [&](const JSONArray& entry) {
        const std::optional<JSONArray> cells = entry.getArray(0);
        const std::optional<int> layers = readCount(entry);
        if (!cells || !layers) {
            return false;
        }
        PointList points;
        for (const JSONType& cell : *cells) {
            const std::optional<Point> point = readPoint(&cell);
            if (point && table.isOnBoard(*point)) {
                points.push_back(*point);
            } else {
                reportSkipped(key, cell.ToString());
            }
        }
        // Only the points kept above count. With `minPoints` 4, a piece of four cells with one off
        // the board is dropped, and both that cell and the entry are logged.
        if (std::ssize(points) < minPoints) {
            return false;
        }
        fn(points, *layers);
        return true;
    });
}

void LevelInfo::reportSkipped(std::string_view key, std::string_view what) const {
    Log::warning(R"(Level {}: skipped in "{}": {})", levelId, key, what);
}

} // namespace zovav
