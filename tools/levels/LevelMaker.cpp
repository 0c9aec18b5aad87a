#include "LevelMaker.h"

#include <algorithm>

#include <fmt/format.h>

#include "checks/LevelRules.h"
#include "drawn/DrawnLevel.h"
#include "model/Campaign.h"
#include "solving/Parallel.h"
#include "solving/Tuner.h"

namespace zovav::levels {

namespace {

std::string_view explain(Fit fit) {
    switch (fit) {
        case Fit::TooEasy: return "it is too easy even with the fewest moves";
        case Fit::TooHard: return "it is too hard even with the most moves";
        default: return "too many games end on a board with no move";
    }
}

void refuse(const std::vector<std::string>& faults) {
    if (!faults.empty()) {
        throw std::runtime_error(fmt::format("{}", fmt::join(faults, "\n")));
    }
}

} // namespace

std::vector<Blueprint> makeDrawnLevels(const std::filesystem::path& designs, int jobs) {
    std::vector<Blueprint> levels;
    std::vector<std::string> faults;
    for (const char* file : {"opening.txt", "introductions.txt"}) {
        for (const Drawing& drawing : readDrawings(designs / file)) {
            levels.push_back(readDrawnLevel(drawing));
            completeDraft(levels.back());
            std::ranges::copy(findFaults(levels.back()), std::back_inserter(faults));
        }
    }
    refuse(faults);
    std::ranges::sort(levels, {}, &Blueprint::number);

    std::vector<Fit> fits(levels.size());
    inParallel(levels.size(), jobs,
               [&](std::size_t index) { fits[index] = tune(levels[index], kFewestMoves, kMostMoves); });
    for (std::size_t index = 0; index < levels.size(); ++index) {
        if (fits[index] != Fit::Good) {
            faults.push_back(fmt::format("Level {}: {}", levels[index].number, explain(fits[index])));
        }
    }
    refuse(faults);
    return levels;
}

} // namespace zovav::levels
