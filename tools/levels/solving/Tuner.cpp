#include "solving/Tuner.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "model/BlueprintJson.h"
#include "model/Campaign.h"
#include "solving/Trial.h"

namespace zovav::levels {

namespace {

/// A trial is given up as soon as its win rate is further from the target than chance would explain.
struct Stage {
    int games;
    double tolerance;
};

constexpr std::array<Stage, 3> kStages{{{10, 22}, {30, 12}, {120, 5}}};
constexpr int kGentleGames = 240;
constexpr int kHardGames = 600;
/// A level won this often is won less than 10 times in 100 games about once in 50,000 tries.
constexpr double kSafeHardRate = 26;
/// The first games may have flattered a hard level by this many moves.
constexpr int kHardSpareMoves = 4;
constexpr double kMostDeadGames = 1.0;
/// A beginner plays worse than the solver.
constexpr int kGentleSpareMoves = 3;
/// A person's games cost no simulation, so many of them keep chance from flattering a level.
constexpr int kPersonGames = 400;
/// Enough over the least that a person must win for 100 fresh games to stay above it.
constexpr double kPersonTuningRate = kLeastPersonRate + 10;
constexpr int kWinningBonus = 50;
constexpr int kPointsPerSpareMove = 2;

int nearestMoves(const Trial& trial, int target, int fewest, int most) {
    int best = fewest;
    for (int moves = fewest; moves <= most; ++moves) {
        if (std::abs(trial.winRate(moves) - target) < std::abs(trial.winRate(best) - target)) {
            best = moves;
        }
    }
    return best;
}

Fit judge(const Trial& trial, const Band& band, double tolerance, int fewest, int most) {
    if (trial.deadRate(most) > kMostDeadGames) {
        return Fit::Stalls;
    }
    if (trial.winRate(most) < band.target - tolerance) {
        return Fit::TooHard;
    }
    // A level that nobody need lose cannot be too easy.
    return band.high < 100 && trial.winRate(fewest) > band.target + tolerance ? Fit::TooEasy : Fit::Good;
}

/// Measures a hard level closely, and errs on the easy side: all of them must stay over 10% on any seeds.
int safeMoves(Blueprint level, int target, int fewest, int estimate) {
    level.moves = std::min(estimate + kHardSpareMoves, kMostMoves);
    Trial trial(toJSON(level), kTuningSeries);
    trial.playUpTo(kHardGames);
    int moves = nearestMoves(trial, target, fewest, level.moves);
    while (moves < level.moves && trial.winRate(moves) < kSafeHardRate) {
        ++moves;
    }
    return moves;
}

/// The fewest moves from `fewest` to `most` with which a person wins often enough, if any.
std::optional<int> movesForPeople(Blueprint level, int fewest, int most) {
    level.moves = most;
    Trial person(toJSON(level), kTuningSeries, Player::Person);
    person.playUpTo(kPersonGames);
    for (int moves = fewest; moves <= most; ++moves) {
        if (person.winRate(moves) >= kPersonTuningRate) {
            return moves;
        }
    }
    return std::nullopt;
}

} // namespace

void setMoves(Blueprint& level, int moves) {
    level.moves = moves;
    // Points come only with the closing bonus. Every win earns a star, and moves to spare earn the others.
    level.stars = {kWinningBonus, kWinningBonus + kPointsPerSpareMove * (moves / 8),
                   kWinningBonus + kPointsPerSpareMove * (moves / 3)};
}

Fit tune(Blueprint& level, int fewest, int most) {
    const Band band = bandOf(level.number);
    level.moves = most;
    Trial trial(toJSON(level), kTuningSeries);
    Fit fit = Fit::Good;
    for (auto stage = kStages.begin(); stage != kStages.end() && fit == Fit::Good; ++stage) {
        trial.playUpTo(stage->games);
        fit = judge(trial, band, stage->tolerance, fewest, most);
    }
    int moves = nearestMoves(trial, band.target, fewest, most);
    if (fit == Fit::Good && band.isGentle()) {
        trial.playUpTo(kGentleGames);
        moves = std::min(nearestMoves(trial, band.target, fewest, most) + kGentleSpareMoves, most);
    } else if (fit == Fit::Good && isHard(level.number)) {
        moves = safeMoves(level, band.target, fewest, moves);
    }
    if (fit == Fit::Good && level.number <= kPersonHeldLevels) {
        const std::optional<int> held = movesForPeople(level, moves, most);
        fit = held ? Fit::Good : Fit::TooHard;
        moves = held.value_or(most);
    }
    setMoves(level, moves);
    return fit;
}

} // namespace zovav::levels
