/*
 * Builds the whole campaign: reads the hand-drawn levels, plans briefs for the numbers still open,
 * and composes those in rounds until each has a level that tunes well. A round proposes one recipe
 * for each open brief in order, balances the recipes in parallel, and carries the failures over to
 * the next round. Redrawn levels replace their namesakes at the very end. Any fault leaves through
 * refuse(), which throws.
 */
#include "LevelMaker.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "checks/LevelRules.h"
#include "compose/Composer.h"
#include "drawn/DrawnLevel.h"
#include "model/Campaign.h"
#include "solving/Parallel.h"
#include "solving/TuningCache.h"

namespace zovav::levels {

namespace {

// Rounds count from 0, so 200 of them are played before the campaign is given up.
constexpr int kMostRounds = 200;
/// A level that has failed so often may be long, or have three colours.
constexpr int kPatientRounds = 6;
/// Composed levels keep away from the limits: shorter games are decided by luck, and longer ones drag.
constexpr int kFewestComposedMoves = 16;
constexpr int kMostComposedMoves = 34;
/// Three colours make a riot of rockets, which is a treat only now and then.
constexpr int kThreeColoursEvery = 6;

std::string_view explain(Fit fit) {
    switch (fit) {
        case Fit::TooEasy: return "it is too easy even with the fewest moves";
        case Fit::TooHard: return "it is too hard even with the most moves";
        default: return "too many games end on a board with no move";
    }
}

// Works in two passes, each ending in refuse(), so that one run reports all the faults of its kind
// together. The levels come back in the order of the drawings, not of their numbers.
std::vector<Blueprint> makeDrawnLevels(const std::vector<std::filesystem::path>& files, TuningCache& tuner, int jobs) {
    std::vector<Blueprint> levels;
    std::vector<std::string> faults;
    for (const std::filesystem::path& file : files) {
        for (const Drawing& drawing : readDrawings(file)) {
            Blueprint level = readDrawnLevel(drawing);
            // Numbers need to be unique only within one call, which is why a redrawn level may
            // carry the number of an opening one.
            if (level.number < 1 || level.number > levelCount() ||
                std::ranges::count(levels, level.number, &Blueprint::number) > 0) {
                drawing.fail(fmt::format("the number {} is not free", level.number));
            }
            completeDraft(level);
            std::ranges::copy(findFaults(level), std::back_inserter(faults));
            levels.push_back(level);
        }
    }
    // Stops before the tuning, which plays games and would be wasted on levels that break the
    // rules.
    refuse(faults);

    // Each job writes only the slot of its own index, so the threads need no lock, and the faults
    // below come out in the same order for any number of jobs.
    std::vector<Fit> fits(levels.size());
    inParallel(levels.size(), jobs,
               [&](std::size_t index) { fits[index] = tuner.tune(levels[index], kFewestMoves, kMostMoves); });
    for (std::size_t index = 0; index < levels.size(); ++index) {
        if (fits[index] != Fit::Good) {
            faults.push_back(fmt::format("Level {}: {}", levels[index].number, explain(fits[index])));
        }
    }
    refuse(faults);
    return levels;
}

/// Makes the recipe heavier or lighter until some number of moves suits it.
std::optional<Blueprint> balance(const Recipe& recipe, int round, TuningCache& tuner) {
    const bool isStubborn = round >= kPatientRounds;
    const int lightest =
        isStubborn || recipe.number % kThreeColoursEvery == 0 ? Recipe::kLightest : Recipe::kLightest + 1;
    // Hard levels start one step heavier, so that the search begins near the difficulty they need.
    int weight = isHard(recipe.number) ? Recipe::kUsual + 1 : Recipe::kUsual;
    // Direction is 0 until the first verdict, then 1 or -1. The search walks one way until a
    // weight fits or the range ends.
    for (int direction = 0; weight >= lightest && weight <= Recipe::kHeaviest; weight += direction) {
        Blueprint level = recipe.build(weight);
        const Fit fit = tuner.tune(level, kFewestComposedMoves, isStubborn ? kMostMoves : kMostComposedMoves);
        if (fit == Fit::Good) {
            return level;
        }
        // Everything but too easy asks for a lighter level, also when too many games got stuck.
        const int wanted = fit == Fit::TooEasy ? 1 : -1;
        // A turn means that the weight just left was wrong in the opposite way, so no weight
        // between them remains. If the usual weight is too hard and the one below it too easy,
        // direction goes from -1 to a wanted 1, and the search ends.
        if (std::exchange(direction, wanted) == -wanted) {
            break;
        }
    }
    return std::nullopt;
}

} // namespace

std::vector<Blueprint> makeCampaign(const std::filesystem::path& designs, std::uint64_t seed, TuningCache& tuner,
                                    int jobs) {
    std::vector<Blueprint> levels =
        makeDrawnLevels({designs / "opening.txt", designs / "introductions.txt"}, tuner, jobs);
    // Kept out of the plan and the composer, so that neither is influenced by a redrawing.
    const std::vector<Blueprint> redrawn = makeDrawnLevels({designs / "redrawn.txt"}, tuner, jobs);
    std::vector<Brief> open = planCurriculum(levels, seed);
    Composer composer(designs, levels, seed);

    // Proposing goes in order, since each level must differ from the others; only the playing is parallel.
    for (int round = 0; !open.empty(); ++round) {
        // Names only the first open level, as the example of what cannot be composed.
        if (round == kMostRounds) {
            refuse({fmt::format("Level {}: no level with {} fits its band", open.front().number,
                                open.front().lead->name)});
        }
        fmt::print(stderr, "{} levels to compose\n", open.size());
        std::vector<Recipe> recipes;
        recipes.reserve(open.size());
        for (const Brief& brief : open) {
            recipes.push_back(composer.propose(brief, round));
        }
        std::vector<std::optional<Blueprint>> results(open.size());
        inParallel(open.size(), jobs,
                   [&](std::size_t index) { results[index] = balance(recipes[index], round, tuner); });

        std::vector<Brief> stillOpen;
        // Walks by index and not by the order of finishing, which keeps the next round's proposals
        // independent of the threads.
        for (std::size_t index = 0; index < open.size(); ++index) {
            if (results[index]) {
                levels.push_back(std::move(*results[index]));
            } else {
                stillOpen.push_back(open[index]);
            }
        }
        open = std::move(stillOpen);
    }
    std::ranges::sort(levels, {}, &Blueprint::number);
    // These come last, so that redrawing one level leaves all the others as they are.
    for (const Blueprint& level : redrawn) {
        // After sorting, level 57 sits at index 56. This holds only while the numbers run from 1
        // without a gap.
        levels[level.number - 1] = level;
    }
    return levels;
}

// Joins the faults into a single exception, so the caller ends at once but the user still sees
// them all. An empty list returns quietly, which lets callers pass their findings unchecked.
void refuse(const std::vector<std::string>& faults) {
    if (!faults.empty()) {
        throw std::runtime_error(fmt::format("{}", fmt::join(faults, "\n")));
    }
}

} // namespace zovav::levels
