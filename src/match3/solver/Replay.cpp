/*
 * Plays a recorded game again from its level, seed, starting boosters and taps, then compares the
 * end state with what the recording expects. Data runs from runReplayFile, which parses the text,
 * through runReplay to play, which builds the game, applies the taps in order and collects the
 * differences. Helpers report bad input by throwing std::runtime_error, and the two entry points
 * turn that into a result whose one difference is the message. An unplayable recording therefore
 * counts as not passed, just as an unmet expectation does.
 */
#include "match3/solver/Replay.h"

#include "framework/util/EnumName.h"
#include "match3/engine/Booster.h"
#include "match3/engine/level/LevelJson.h"
#include "match3/solver/BoardText.h"
#include "match3/solver/HeadlessGame.h"
#include "match3/solver/LevelFiles.h"

#include <algorithm>

#include <fmt/ranges.h>

namespace zovav {

namespace {

// The key tells the reader which part of the recording is wrong. The exception ends the replay at
// once, so the result then holds this message alone and no board.
[[noreturn]] void reject(std::string_view key, const JSONType& value) {
    throw std::runtime_error(fmt::format(R"("{}" cannot hold {})", key, value.ToString()));
}

/// The list under the key; an empty one without the key.
JSONArray listOf(const JSONObject& object, std::string_view key) {
    // A key that is present with another type is an error, so it must be caught before the
    // fallback below gives an empty list.
    const JSONType* value = object.get(key);
    if (value != nullptr && !value->toArray()) {
        reject(key, *value);
    }
    return object.getArray(key).value_or(JSONArray());
}

// Matches the name against the text of each enum value. The key serves only for the error message,
// since boosters are named both under "startingBoosters" and inside "taps".
Booster readBooster(std::string_view key, const JSONType& name) {
    const std::string text = name.toText().value_or("");
    const auto* found = std::ranges::find(kAllBoosters, text, [](Booster booster) { return enumName(booster); });
    if (found == std::end(kAllBoosters)) {
        reject(key, name);
    }
    return *found;
}

void playTaps(HeadlessGame& game, const JSONArray& taps) {
    for (const JSONType& tap : taps) {
        const std::optional<Point> point = readPoint(&tap);
        if (!point) {
            reject("taps", tap);
        }
        // A third element names a booster to use on the point; without one it is a plain tap.
        // Taking the list unchecked relies on readPoint having accepted the tap.
        if (const JSONType* booster = tap.toArray()->get(2)) {
            game.useBooster(readBooster("taps", *booster), *point);
        } else {
            game.tap(*point);
        }
    }
}

std::vector<std::string> findDifferences(const HeadlessGame& game, const JSONObject& expect) {
    std::vector<std::string> differences;
    // Compares the JSON texts, so lists must also agree in the order of their elements. A key that
    // the recording leaves out is not checked.
    const auto compare = [&](std::string_view what, const JSONType* expected, const JSONType& actual) {
        if (expected != nullptr && expected->ToString() != actual.ToString()) {
            differences.push_back(
                fmt::format("{}: expected {}, got {}", what, expected->ToString(), actual.ToString()));
        }
    };
    compare("movesLeft", expect.get("movesLeft"), game.movesLeft());
    compare("aimsLeft", expect.get("aimsLeft"), JSONArray::toArray(game.aimsLeft()));
    compare("gameOutcome", expect.get("gameOutcome"), enumName(game.outcome()));

    const JSONArray cells = listOf(expect, "cellTexts");
    for (const JSONType& element : cells) {
        const JSONArray entry = element.toArray().value_or(JSONArray());
        const std::optional<Point> point = readPoint(entry.get(0));
        // An entry is a pair of a point and the cell's text. One that is not a list becomes an
        // empty list here and fails the count. The point is tested before it is used, and
        // table().at is reached only for points on the board.
        if (!point || !game.table().isOnBoard(*point) || entry.Count() != 2) {
            reject("cellTexts", element);
        }
        compare("cell " + point->ToString(), entry.get(1), describeCell(game.table().at(*point)));
    }
    return differences;
}

ReplayResult play(const JSONObject& recording) {
    const std::optional<JSONObject> level = recording.getObject("level");
    if (!level) {
        throw std::runtime_error(R"("level" must be a level object)");
    }
    // Without "expect" there is nothing to compare, so a recording that plays to its end passes.
    if (const JSONType* expect = recording.get("expect"); expect != nullptr && !expect->toObject()) {
        reject("expect", *expect);
    }
    std::vector<Booster> startingBoosters;
    const JSONArray boosterNames = listOf(recording, "startingBoosters");
    for (const JSONType& name : boosterNames) {
        startingBoosters.push_back(readBooster("startingBoosters", name));
    }

    // The cast maps a negative number to the unsigned seed with the same bits: -1 becomes
    // 18446744073709551615.
    HeadlessGame game(*level, static_cast<std::uint64_t>(recording.getLong("seed")), startingBoosters);
    playTaps(game, listOf(recording, "taps"));
    return {findDifferences(game, recording.getObject("expect").value_or(JSONObject())), describeBoard(game.table())};
}

} // namespace

std::string ReplayResult::report() const {
    return fmt::format("{}\n{}", fmt::join(differences, "\n"), board);
}

ReplayResult runReplay(const JSONObject& recording) {
    try {
        return play(recording);
    } catch (const std::runtime_error& failure) {
        return {{failure.what()}};
    }
}

ReplayResult runReplayFile(const std::filesystem::path& file) {
    try {
        // This text is for input that parses but holds something else, such as a list; the parser
        // gets the string to put its own reason there.
        std::string reason = "not an object";
        const std::optional<JSONType> recording = JSONType::parse(readTextFile(file), &reason);
        if (!recording || !recording->toObject()) {
            return {{"damaged JSON: " + reason}};
        }
        return runReplay(*recording->toObject());
    } catch (const std::runtime_error& failure) {
        return {{failure.what()}};
    }
}

} // namespace zovav
