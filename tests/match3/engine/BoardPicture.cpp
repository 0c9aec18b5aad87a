/*
 * Translates between boards drawn as letters and the engine's own data, so that tests can write a
 * board and compare the result by eye. One table of letters serves both ways: levelFrom looks up a
 * letter to get its fruit, letterOf a fruit to get its letter. Pictures start with the top row
 * while points count y from the bottom, so every function here that links the two flips the rows.
 */
#include "match3/engine/BoardPicture.h"

#include "match3/engine/level/LevelJson.h"
#include "match3/engine/plan/CoreStates.h"

#include <algorithm>

namespace zovav {

namespace {

struct Letter {
    char letter;
    std::string_view fruit;
};

// The fruit texts are compared as strings with what serializeText gives, so the order of the names
// and the missing spaces matter.
constexpr Letter kLetters[] = {
    {'G', R"(["Green"])"},
    {'Y', R"(["Yellow"])"},
    {'V', R"(["Violet"])"},
    {'O', R"(["Orange"])"},
    {'R', R"(["Red"])"},
    {'B', R"(["Blue"])"},
    {'P', R"(["Pink"])"},
    {'r', R"(["Red","Super"])"},
    {'b', R"(["Blue","Super"])"},
    {'-', R"(["Special","Line","Horizontal"])"},
    {'|', R"(["Special","Line","Vertical"])"},
    {'*', R"(["Special","Bomb"])"},
    {'x', R"(["Red","XFour"])"},
};

char letterOf(const Cell& cell) {
    if (!cell.fruit) {
        return cell.showable ? '.' : '#';
    }
    const auto found = std::ranges::find(kLetters, cell.fruit->serializeText().ToString(), &Letter::fruit);
    // A fruit outside the table, such as a giant piece, is shown as '?'.
    return found == std::end(kLetters) ? '?' : found->letter;
}

} // namespace

// The picture needs at least one row, and every row must be as long as the first, which sets the
// width.
JSONObject levelFrom(const BoardPicture& picture, std::string_view members) {
    const int width = static_cast<int>(picture.front().size());
    const int height = static_cast<int>(picture.size());
    JSONArray rows;
    JSONArray fruits;
    JSONArray empty;
    // `table` is filled from the top row down, while the points count from the bottom: in a
    // picture of three rows the top left cell opens the first row but is the point (0, 2).
    for (int y = height - 1; y >= 0; --y) {
        JSONArray row;
        for (int x = 0; x < width; ++x) {
            const char letter = picture[height - 1 - y][x];
            row.Add(letter == '#' ? 0 : 1);
            // A '?' matches neither branch, so the level names no fruit for that cell and does not
            // mark it as empty either.
            if (const auto found = std::ranges::find(kLetters, letter, &Letter::letter); found != std::end(kLetters)) {
                fruits.Add(JSONArray().Add(writePoint({x, y})).Add(JSONArray(found->fruit)));
            } else if (letter == '.') {
                empty.Add(JSONArray().Add(writePoint({x, y})));
            }
        }
        rows.Add(row);
    }

    JSONObject level(R"({"score": [50, 100, 150], "moves": 10, "fruits": ["Pink"],
        "tasks": {"maxActive": 1, "list": [{"task": "AimFruits", "taskTag": "Red", "quantity": 99}]}})");
    level.set("size", writePoint({width, height})).set("table", rows);
    level.set("predefinedFruits", fruits).set("emptyStart", empty);
    // `members` comes without its outer braces. Each member replaces the whole default of that
    // name, so a caller who gives `tasks` must repeat maxActive.
    const JSONObject overrides = LevelInfo::parseJSON(1, "{" + std::string(members) + "}");
    for (const auto& [key, value] : overrides.members()) {
        level.set(key, value);
    }
    return level;
}

BoardPicture pictureOf(const Table& table) {
    BoardPicture picture(table.height(), std::string(table.width(), ' '));
    table.forEach([&](const Cell& cell, Point at) { picture[table.height() - 1 - at.y][at.x] = letterOf(cell); });
    return picture;
}

std::vector<std::vector<int>> burstTimes(const HeadlessGame& game) {
    const Table& table = game.table();
    std::vector<std::vector<int>> times(table.height(), std::vector<int>(table.width(), -1));
    for (const StateChange& change : game.lastPlan()) {
        const bool isBurst = change.newState == DefaultFruitStates::DetonateNormal ||
                             change.newState == DefaultFruitStates::DetonateLine ||
                             change.newState == DefaultFruitStates::DetonateBomb;
        // Changes with texture 0 are passed over. If a cell has several bursts in the plan, the
        // last one listed stays.
        if (isBurst && change.textureId != 0) {
            times[table.height() - 1 - change.point.y][change.point.x] = change.startTime;
        }
    }
    return times;
}

} // namespace zovav
