/*
 * Picks the move with the highest score by simulating the candidates that the core has found. Each
 * simulation yields statistics, which the strategy turns into a number; moves that force a loss
 * are dropped. With DistinctOutcomes, candidates that share an outcome point are simulated once.
 */
#include "match3/solver/SolverAlgorithm.h"

#include "match3/engine/VevidOrare3Core.h"
#include "match3/engine/standard/Default_Lines.h"
#include "match3/solver/SolverStrategy.h"

namespace zovav {

namespace {

/// A point of the move's figure that is the same for all taps with the same outcome.
Point outcomeOf(const GameMove& move) {
    if (move.combo) {
        return move.clickPoint;
    }
    if (move.detonateCount() < Default_Lines::MinPointsNumber) {
        return move.detonate.front();
    }
    // The tap only decides where the special fruit appears.
    return Figure::findLowestPoint(move.detonate, move.clickPoint);
}

} // namespace

SolverAlgorithm::SolverAlgorithm(std::shared_ptr<const BaseSolverStrategy> strategy, Search search)
    : strategy_(std::move(strategy)), search_(search) {}

std::optional<GameMove> SolverAlgorithm::getNextMove(VevidOrare3Core& core) const {
    const std::vector<GameMove>& candidates = core.findMoves.moves();
    // With nothing to compare, a lone candidate goes back without a simulation and without a new
    // scoreFloat.
    if (candidates.size() == 1) {
        return candidates.front();
    }

    BoardPoints outcomesSeen;
    const GameMove* best = nullptr;
    float bestScore = 0.0f;
    for (const GameMove& candidate : candidates) {
        if (search_ == Search::DistinctOutcomes) {
            const Point outcome = outcomeOf(candidate);
            // The first tap with an outcome stands for the later ones, so the order of the
            // candidates decides which click point is returned.
            if (outcomesSeen.contains(outcome)) {
                continue;
            }
            outcomesSeen.push_back(outcome);
        }
        const SolverMoveStatistics& stats = core.solver.getMoveStatistics(candidate);
        if (stats.forceLose) {
            continue;
        }
        const float score = strategy_->getMoveScore(stats);
        // The null test lets a negative score become the first best, and the strict comparison
        // keeps the earlier of two equal moves.
        if (best == nullptr || score > bestScore) {
            best = &candidate;
            bestScore = score;
        }
    }

    if (best == nullptr) {
        return std::nullopt;
    }
    GameMove move = *best;
    move.scoreFloat = bestScore;
    return move;
}

} // namespace zovav
