/*
 * Plays levels in bulk and turns the outcomes into a table or a list of faults. measure gives one
 * Result a level, which summarise and findCurveFaults then only read. The other two checks play
 * games of their own on the proof series. All the playing runs through inParallel, where each call
 * writes just the slot of its own index, so no lock is needed and the order of the levels is kept.
 */
#include "report/Measurement.h"

#include <algorithm>

#include <fmt/format.h>

#include "model/Campaign.h"
#include "solving/Parallel.h"

namespace zovav::levels {

namespace {

/// Enough that a level won one time in ten is not missed.
constexpr int kProofGames = 150;
constexpr double kLowestWinRate = 10;
constexpr double kLeastShareInBand = 95;
constexpr double kMostDeadGames = 1;
constexpr int kPersonProofGames = 100;

// Each level weighs the same. A yes-or-no figure given as 100 or 0 turns the mean into a
// percentage: three levels of four in their band give 75.
double mean(const std::vector<Result>& results, double (*figure)(const Result&)) {
    double total = 0;
    for (const Result& result : results) {
        total += figure(result);
    }
    return total / static_cast<double>(results.size());
}

double shareInBand(const std::vector<Result>& results) {
    return mean(results,
                [](const Result& result) { return bandOf(result.number).contains(result.winRate) ? 100.0 : 0.0; });
}

// This equals the share of all games as long as each level was played equally often, as measure
// does.
double deadGames(const std::vector<Result>& results) {
    return mean(results, [](const Result& result) { return result.deadRate; });
}

// Takes its own copy of the results because it erases those that do not belong.
std::string tableRow(std::string_view title, std::vector<Result> results, bool (*belongs)(int number)) {
    std::erase_if(results, [&](const Result& result) { return !belongs(result.number); });
    const auto [lowest, highest] = std::ranges::minmax(results, {}, &Result::winRate);
    const auto [weakest, strongest] = std::ranges::minmax(results, {}, &Result::personRate);
    return fmt::format("| {} | {} | {:.1f}% | {:.0f}–{:.0f}% | {:.1f}% | {:.2f}% | {:.1f}% | {:.0f}–{:.0f}% |\n", title,
                       results.size(), mean(results, [](const Result& result) { return result.winRate; }),
                       lowest.winRate, highest.winRate, shareInBand(results), deadGames(results),
                       mean(results, [](const Result& result) { return result.personRate; }), weakest.personRate,
                       strongest.personRate);
}

std::string personFault(int number, double rate) {
    return fmt::format("Level {}: a person wins only {:.0f}%, under {:.0f}%", number, rate, kLeastPersonRate);
}

} // namespace

std::vector<Result> measure(const std::vector<JSONObject>& levels, Series series, int games, int jobs) {
    // The slots must exist before the threads start, since growing the vector would move it under
    // them.
    std::vector<Result> results(levels.size());
    inParallel(levels.size(), jobs, [&](std::size_t index) {
        const JSONObject& level = levels[index];
        const int moves = level.getInt("moves");
        Trial trial(level, series);
        trial.playUpTo(games);
        // The same level and series give the same seeds, so the person meets the boards that the
        // solver met.
        Trial person(level, series, Player::Person);
        person.playUpTo(games);
        results[index] = {level.getInt("level"), trial.winRate(moves), trial.deadRate(moves), person.winRate(moves)};
    });
    return results;
}

std::vector<std::string> findUnwinnable(const std::vector<JSONObject>& levels, int jobs) {
    std::vector<std::string> faults(levels.size());
    inParallel(levels.size(), jobs, [&](std::size_t index) {
        const JSONObject& level = levels[index];
        const int moves = level.getInt("moves");
        Trial trial(level, kProofSeries);
        // Stops at the first win, so most of the cost falls on levels that are hard to win. A
        // trial without games has a rate of 0, which lets the loop begin. A level won one time in
        // ten would lose all 150 games about once in seven million tries.
        while (trial.winRate(moves) == 0 && trial.games() < kProofGames) {
            // playUpTo takes the total, not the number to add, so this plays one more game.
            trial.playUpTo(trial.games() + 1);
        }
        if (trial.winRate(moves) == 0) {
            faults[index] =
                fmt::format("Level {}: the solver wins none of {} games", level.getInt("level"), kProofGames);
        }
    });
    // Levels without a fault left their slots empty; these can go only now that all threads are
    // done.
    std::erase(faults, "");
    return faults;
}

std::vector<std::string> findTooHardForPeople(const std::vector<JSONObject>& levels, int jobs) {
    std::vector<std::string> faults(levels.size());
    inParallel(levels.size(), jobs, [&](std::size_t index) {
        const JSONObject& level = levels[index];
        if (level.getInt("level") > kPersonHeldLevels) {
            // Leaves only this level's turn; the others go on.
            return;
        }
        Trial person(level, kProofSeries, Player::Person);
        person.playUpTo(kPersonProofGames);
        if (const double rate = person.winRate(level.getInt("moves")); rate < kLeastPersonRate) {
            faults[index] = personFault(level.getInt("level"), rate);
        }
    });
    std::erase(faults, "");
    return faults;
}

// The rows overlap on purpose: the first and the last take in levels that other rows count too.
// The row for easing in does not ask isHard, so it also holds the hard levels that the hard row
// leaves out through isRunIn.
std::string summarise(const std::vector<Result>& results) {
    return "| levels | count | mean win rate | range | in their band | games with no move left | a person's mean | "
           "a person's range |\n|---|---|---|---|---|---|---|---|\n" +
           tableRow(fmt::format("1–{} (a person wins {:.0f}% or more)", kPersonHeldLevels, kLeastPersonRate), results,
                    [](int number) { return number <= kPersonHeldLevels; }) +
           tableRow("1–20 and tutorials (90% or more)", results, [](int number) { return bandOf(number).isGentle(); }) +
           tableRow("hard (15–40%)", results, [](int number) { return isHard(number) && !isRunIn(number); }) +
           tableRow(fmt::format("the rest of the first {} (45% or more)", kPersonHeldLevels), results,
                    [](int number) { return !bandOf(number).isGentle() && number <= kPersonHeldLevels; }) +
           tableRow(
               fmt::format("the rest of {}–{}, easing in", kPersonHeldLevels + 1, kLastRunInLevel), results,
               [](int number) { return !bandOf(number).isGentle() && number > kPersonHeldLevels && isRunIn(number); }) +
           tableRow(
               "the others (45–90%)", results,
               [](int number) { return !bandOf(number).isGentle() && !isHard(number) && number > kLastRunInLevel; }) +
           tableRow("all", results, [](int) { return true; });
}

// Faults of single levels come first, in the order of the results, then those of the whole
// campaign. One level can be named twice, once for each player.
std::vector<std::string> findCurveFaults(const std::vector<Result>& results) {
    std::vector<std::string> faults;
    for (const Result& result : results) {
        if (result.winRate < kLowestWinRate) {
            faults.push_back(fmt::format("Level {}: the solver wins only {:.0f}%", result.number, result.winRate));
        }
        if (result.number <= kPersonHeldLevels && result.personRate < kLeastPersonRate) {
            faults.push_back(personFault(result.number, result.personRate));
        }
    }
    if (shareInBand(results) < kLeastShareInBand) {
        faults.push_back(fmt::format("Only {:.1f}% of the levels lie in their band", shareInBand(results)));
    }
    // Reaching this limit is already a fault, whereas a share or win rate exactly at its limit
    // passes.
    if (deadGames(results) >= kMostDeadGames) {
        faults.push_back(fmt::format("{:.1f}% of all games end on a board with no move", deadGames(results)));
    }
    return faults;
}

} // namespace zovav::levels
