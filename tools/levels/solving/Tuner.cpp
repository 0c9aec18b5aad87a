#include "solving/Tuner.h"

#include <algorithm>
#include <cmath>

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
/// For the narrower bands.
constexpr int kManyGames = 240;
constexpr double kMostDeadGames = 1.0;
/// A beginner plays worse than the solver.
constexpr int kGentleSpareMoves = 3;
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
    return trial.winRate(fewest) > band.target + tolerance ? Fit::TooEasy : Fit::Good;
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
    if (fit == Fit::Good && (band.isGentle() || isHard(level.number))) {
        trial.playUpTo(kManyGames);
    }
    const int spareMoves = band.isGentle() ? kGentleSpareMoves : 0;
    setMoves(level, std::min(nearestMoves(trial, band.target, fewest, most) + spareMoves, most));
    return fit;
}

} // namespace zovav::levels
