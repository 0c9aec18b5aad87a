#include "model/Campaign.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "level/GeneratedScore.h"
#include "match3/solver/LevelFiles.h"
#include "model/BlueprintJson.h"

namespace zovav::levels {

namespace {

constexpr std::array kTutorials{1,   2,   3,   4,   5,   6,   9,   10,  11,  13,   15,   21,   31,   41,   51,  61,
                                71,  81,  91,  101, 121, 141, 161, 181, 201, 241,  281,  321,  351,  401,  451, 501,
                                551, 601, 651, 701, 751, 801, 851, 901, 951, 1001, 1101, 1201, 1301, 1401, 1501};
constexpr int kLastGentleLevel = 20;
constexpr int kLastBeginnerLevel = 100;
constexpr int kBackgroundCount = 8;
constexpr int kEasyRate = 79;
/// The run-in's targets fall evenly from this to the start of the first wave.
constexpr int kRunInTopRate = 92;
/// Where a person's needs set the moves, the solver must still win this often. Not more: it hoards the rockets of
/// level 27, and wins it no more than three games in four whatever its moves.
constexpr int kRunInSolverFloor = 70;
/// Its hard levels stand this far below their neighbours, and well above the later hard levels.
constexpr int kRunInHardDrop = 35;
/// Higher than a target of the run-in, so that a level too easy even with its fewest moves is made heavier.
constexpr int kRunInHighest = 98;

std::filesystem::path fileOf(const CollectionShort& collection, const std::filesystem::path& folder) {
    return folder / fmt::format("col{}.jsonl", collection.id);
}

/// Falls from one hard level to the next, with a breather every third level.
int waveRate(int number) {
    const std::span<const int> hard = GeneratedScore::HardLevels();
    const auto next = std::ranges::upper_bound(hard, number);
    const int start = next == hard.begin() ? kLastGentleLevel : *(next - 1);
    const int end = next == hard.end() ? levelCount() + 1 : *next;
    const int step = number - start - 1;
    const int drop = number <= kLastBeginnerLevel ? 12 : 21;
    const int breather = step % 3 == 0 ? 6 : 0;
    return std::min(kEasyRate, kEasyRate - drop * step / std::max(end - start - 2, 1) + breather);
}

int runInRate(int number) {
    const int length = kLastRunInLevel + 1 - kFirstRunInLevel;
    return kEasyRate + (kRunInTopRate - kEasyRate) * (kLastRunInLevel + 1 - number) / length;
}

} // namespace

int levelCount() {
    return GeneratedScore::Collections().back().lastLevel;
}

bool isHard(int number) {
    return std::ranges::binary_search(GeneratedScore::HardLevels(), number);
}

bool isRunIn(int number) {
    return number >= kFirstRunInLevel && number <= kLastRunInLevel;
}

bool isTutorial(int number) {
    return std::ranges::binary_search(kTutorials, number);
}

std::string backgroundOf(int number) {
    const std::span<const CollectionShort> collections = GeneratedScore::Collections();
    const auto index = std::ranges::count_if(collections, [&](const auto& each) { return each.lastLevel < number; });
    return fmt::format("level-{}", index % kBackgroundCount + 1);
}

Band bandOf(int number) {
    if (number <= kLastGentleLevel || isTutorial(number)) {
        return {90, 98, 100};
    }
    if (isHard(number) && isRunIn(number)) {
        const int target = runInRate(number) - kRunInHardDrop;
        return {15, target, target + 10};
    }
    if (isHard(number)) {
        return {15, number <= kLastBeginnerLevel ? 30 : 27, 40};
    }
    if (number <= kPersonHeldLevels) {
        // A person must win these, which takes more moves than the solver needs; the solver need only win often.
        return {45, isRunIn(number) ? kRunInSolverFloor : 45, 100};
    }
    if (isRunIn(number)) {
        return {45, runInRate(number), kRunInHighest};
    }
    const bool isDebut =
        number == kPortalDebut || number == kSpawnDebut || std::ranges::count(allKinds(), number, &Kind::debut) > 0;
    return {45, isDebut ? kEasyRate : waveRate(number), 90};
}

void completeDraft(Blueprint& level) {
    level.version = "1";
    level.background = backgroundOf(level.number);
    level.moves = kMostMoves;
    level.stars = {1, 2, 3};
}

std::vector<JSONObject> readCampaign(const std::filesystem::path& folder) {
    std::vector<JSONObject> levels;
    for (const CollectionShort& collection : GeneratedScore::Collections()) {
        const std::filesystem::path file = fileOf(collection, folder);
        std::istringstream lines(readTextFile(file));
        int number = collection.firstLevel;
        for (std::string line; std::getline(lines, line); ++number) {
            if (levels.emplace_back(line).getInt("level") != number) {
                throw std::runtime_error(fmt::format("Level {}: damaged or out of place in {}", number, file.string()));
            }
        }
        if (number != collection.lastLevel + 1) {
            throw std::runtime_error(fmt::format("{} must end with level {}", file.string(), collection.lastLevel));
        }
    }
    return levels;
}

std::vector<Blueprint> readBlueprints(const std::vector<JSONObject>& levels) {
    std::vector<Blueprint> blueprints;
    for (const JSONObject& level : levels) {
        try {
            blueprints.push_back(readBlueprint(level));
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("Level {}: {}", level.getInt("level"), error.what()));
        }
    }
    return blueprints;
}

void writeCampaign(const std::vector<Blueprint>& levels, const std::filesystem::path& folder) {
    for (const CollectionShort& collection : GeneratedScore::Collections()) {
        std::ofstream file(fileOf(collection, folder));
        for (const Blueprint& level : levels) {
            if (collection.contains(level.number)) {
                file << toJSON(level).ToString() << '\n';
            }
        }
        if (!file.flush()) {
            throw std::runtime_error(fmt::format("Cannot write {}", fileOf(collection, folder).string()));
        }
    }
}

} // namespace zovav::levels
