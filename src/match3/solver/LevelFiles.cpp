/*
 * Turns level numbers or a file into levels that are ready to play. Collections are first gathered
 * as texts in a map by number, and a text is parsed and checked only when its level is wanted.
 * Other files go entry by entry through `prepareFileEntry`. A single bad level or number throws,
 * so callers get the full list or nothing.
 */
#include "match3/solver/LevelFiles.h"

#include "match3/engine/level/Collection.h"
#include "match3/engine/level/LevelJson.h"
#include "match3/solver/HeadlessGame.h"
#include "platform/files/Files.h"
#include "platform/files/Resources.h"

#include <charconv>
#include <map>
#include <sstream>

namespace zovav {

namespace {

constexpr int kMaxLevelNumber = 1'000'000;

// The whole text must be a number from 1 to `kMaxLevelNumber`: "", "7x", "0" and "1000001" are all
// refused. The upper limit also bounds how far one range can expand.
int parseLevelNumber(std::string_view text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || number < 1 || number > kMaxLevelNumber) {
        throw std::runtime_error(fmt::format(R"("{}" is not a level number)", text));
    }
    return number;
}

/// Adds the texts of a collection's levels, by number.
void addLevelTexts(const JSONObject& collection, std::map<int, std::string>& texts) {
    const JSONObject levels = collection.getObject("levels").value_or(JSONObject());
    for (const auto& [number, text] : levels.members()) {
        // If a number occurs twice, the text that was added first stays.
        texts.try_emplace(parseLevelNumber(number), text.toText().value_or(""));
    }
}

ExtendedLevelInfo prepareLevelText(int number, std::string_view text) {
    return prepareLevel(LevelInfo::parseJSON(number, text), number);
}

ExtendedLevelInfo prepareFileEntry(const JSONObject& entry, int place) {
    // The key "level" may hold the level itself, as an object, or just the number of an entry that
    // is the level.
    return prepareLevel(entry.getObject("level").value_or(entry), readNumber(entry.get("level")).value_or(place));
}

} // namespace

std::string readTextFile(const std::filesystem::path& file) {
    std::optional<std::string> text = readFile(file);
    if (!text) {
        throw std::runtime_error(fmt::format("Cannot read {}", file.string()));
    }
    // The move is explicit because a string inside an optional is not moved out by a plain return.
    return std::move(*text);
}

std::vector<int> parseLevelNumbers(std::string_view list) {
    std::vector<int> numbers;
    // With "3,20-25", `start` goes from 0 to 2 and then to 8, past the size of 7, which ends the
    // loop. The `<=` lets an empty list or a trailing comma yield an empty range, which is then
    // refused. Repeated numbers are kept.
    for (std::size_t start = 0; start <= list.size();) {
        const std::string_view range = list.substr(start, list.find(',', start) - start);
        const std::size_t dash = range.find('-');
        const int first = parseLevelNumber(range.substr(0, dash));
        const int last = dash == std::string_view::npos ? first : parseLevelNumber(range.substr(dash + 1));
        if (last < first) {
            throw std::runtime_error(fmt::format(R"(The range "{}" runs backwards)", range));
        }
        for (int number = first; number <= last; ++number) {
            numbers.push_back(number);
        }
        start += range.size() + 1;
    }
    return numbers;
}

std::vector<ExtendedLevelInfo> loadShippedLevels(const std::vector<int>& numbers) {
    // Collections are numbered from 1 in the order of their levels, so only those up to the last level are read.
    std::map<int, std::string> texts;
    CollectionShort nextCollection{.id = 1};
    std::vector<ExtendedLevelInfo> levels;
    for (int number : numbers) {
        // The texts and the next collection carry over from number to number, so a collection is
        // read at most once and the numbers may come in any order. A number found nowhere makes
        // the loop read on until a collection is missing.
        for (; !texts.contains(number); ++nextCollection.id) {
            const std::optional<std::string> collection = Resources::read(nextCollection.resourcePath());
            if (!collection) {
                throw std::runtime_error(fmt::format("No collection holds level {}", number));
            }
            addLevelTexts(JSONObject(*collection), texts);
        }
        levels.push_back(prepareLevelText(number, texts[number]));
    }
    return levels;
}

std::vector<ExtendedLevelInfo> loadLevelFile(const std::filesystem::path& file) {
    const std::string text = readTextFile(file);
    // Parsing the whole text first lets a single level span several lines. Text that is not one
    // JSON object falls through to the reading by lines.
    const std::optional<JSONObject> whole = JSONType::parse(text).value_or(JSONType()).toObject();
    std::vector<ExtendedLevelInfo> levels;

    if (whole && whole->hasKey("levels")) {
        std::map<int, std::string> texts;
        addLevelTexts(*whole, texts);
        // The map yields the levels by ascending number, whatever their order in the file.
        for (const auto& [number, levelText] : texts) {
            levels.push_back(prepareLevelText(number, levelText));
        }
    } else if (whole) {
        levels.push_back(prepareFileEntry(*whole, 1));
    } else {
        std::istringstream lines(text);
        // `std::ws` skips blank lines and the line break at the end of the file. The place
        // therefore counts levels, not lines: a level after one level and two blank lines is
        // number 2.
        for (std::string line; std::getline(lines >> std::ws, line);) {
            const int place = static_cast<int>(levels.size()) + 1;
            levels.push_back(prepareFileEntry(LevelInfo::parseJSON(place, line), place));
        }
    }
    if (levels.empty()) {
        throw std::runtime_error(fmt::format("{} holds no level", file.string()));
    }
    return levels;
}

} // namespace zovav
