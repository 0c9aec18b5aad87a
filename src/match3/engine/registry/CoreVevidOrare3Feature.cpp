/*
 * Turns the JSON of a level into the basic fields of LevelInfo through three readers.
 * readCommonInfo takes scores, moves and background; readTable sizes the board, opens its cells
 * and marks spawn and empty-start cells; readPortals links pairs of points. A malformed required
 * part throws LevelError through reject, while an unusable entry in a list of points or portals
 * only makes its callback return false. readPortals checks points against the board, so it must
 * come after readTable.
 */
#include "match3/engine/registry/CoreVevidOrare3Feature.h"

#include "match3/engine/level/LevelInfo.h"
#include "match3/engine/level/LevelJson.h"

#include <algorithm>

#include <fmt/format.h>

namespace zovav {

namespace {

[[noreturn]] void reject(const LevelInfo& level, std::string_view key, std::string_view requirement) {
    throw LevelError(fmt::format(R"(Level {}: "{}" must be {})", level.levelId, key, requirement));
}

void readCommonInfo(LevelInfo& level, const JSONObject& json) {
    const std::optional<JSONArray> scores = json.getArray("score");
    if (!scores) {
        reject(level, "score", "a list of three scores");
    }
    level.starScore1 = scores->getInt(0);
    level.starScore2 = scores->getInt(1);
    level.starScore3 = scores->getInt(2);
    // A text of digits converts; anything else would quietly read as 0.
    level.moves = json.getInt("moves");
    // An absent key or a plain 0 passes. An empty result of readNumber is unequal to 0, so
    // unreadable text is refused, as is -3.
    if (level.moves <= 0 && json.hasKey("moves") && readNumber(json.get("moves")) != 0) {
        reject(level, "moves", "a number of moves");
    }
    level.background = json.getString("background");
}

void readPlayableCells(LevelInfo& level, const JSONObject& json) {
    Table& table = level.table;
    const std::optional<JSONArray> rows = json.getArray("table");
    if (!rows) {
        reject(level, "table", "a list of rows");
    }
    // Surplus rows are only reported, whereas a missing row is rejected in the loop below.
    if (rows->Count() > table.height()) {
        level.reportSkipped("table", fmt::format("the rows after the first {}", table.height()));
    }
    for (int row = 0; row < table.height(); ++row) {
        const std::optional<JSONArray> values = rows->getArray(row);
        if (!values) {
            reject(level, "table", fmt::format("a list of {} rows", table.height()));
        }
        if (values->Count() > table.width()) {
            level.reportSkipped("table", fmt::format("the end of row {}: {}", row + 1, values->ToString()));
        }
        // The file lists the top row first.
        const int y = table.height() - 1 - row;
        for (int x = 0; x < table.width(); ++x) {
            // A missing cell is a hole; one that is not a number would be read as one without a word.
            const JSONType* value = values->get(x);
            const std::optional<int> number = value == nullptr || value->isNull() ? 0 : readNumber(value);
            if (!number) {
                reject(level, "table", fmt::format("rows of numbers, not {}", value->ToString()));
            }
            // Zero and negative numbers are holes. With 9 rows, the first number of the file's
            // first row sets the cell {0, 8}.
            table.at({x, y}).showable = *number > 0;
        }
    }
}

/// Calls `fn` with the point of every cell entry under the key that lies on the board.
void forEachListedPoint(const LevelInfo& level, std::string_view key, const std::function<void(Point)>& fn) {
    level.iterateEntries(key, [&](const JSONArray& entry) {
        const std::optional<Point> point = readPoint(entry.get(0));
        if (!point || !level.table.isOnBoard(*point)) {
            return false;
        }
        fn(*point);
        return true;
    });
}

void readTable(LevelInfo& level, const JSONObject& json) {
    const std::optional<Point> size = readPoint(json.get("size"));
    if (!size || size->x > Table::kMaxSide || size->y > Table::kMaxSide) {
        reject(level, "size", fmt::format("[width, height], each at most {}", Table::kMaxSide));
    }
    // Must precede the cells, whose loops run to the table's own width and height. A negative side
    // becomes 0, so [-2, 9] gives a board 0 wide.
    level.table = Table(std::max(size->x, 0), std::max(size->y, 0));
    readPlayableCells(level, json);

    forEachListedPoint(level, "spawn", [&](Point point) {
        // The marks go on the cell over the listed one: an entry at {3, 8} marks {3, 9}.
        Cell& above = level.table.at({point.x, point.y + 1});
        above.fruitSpawn = true;
        above.smoothlyAppearing = true;
    });
    forEachListedPoint(level, "emptyStart", [&](Point point) { level.table.at(point).emptyStart = true; });
}

void readPortals(LevelInfo& level, const JSONObject& /*json*/) {
    std::vector<Portal>& portals = level.coreInfo.portals;
    level.iterateEntries("portals", [&](const JSONArray& entry) {
        const std::optional<Point> entrance = readPoint(entry.get(0));
        const std::optional<Point> exit = readPoint(entry.get(1));
        if (!entrance || !exit || !level.table.contains(*entrance) || !level.table.contains(*exit)) {
            return false;
        }
        // An entrance has one exit, and the last entry wins: A to B followed by A to C leaves only
        // A to C.
        if (const auto earlier = std::ranges::find(portals, *entrance, &Portal::entrance); earlier != portals.end()) {
            earlier->exit = *exit;
        } else {
            portals.push_back({*entrance, *exit});
        }
        return true;
    });
}

} // namespace

std::vector<LevelReader> CoreVevidOrare3Feature::getLevelReaders() const {
    return {readCommonInfo, readTable, readPortals};
}

} // namespace zovav
