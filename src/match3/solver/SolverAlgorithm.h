#pragma once

#include "match3/engine/board/GameMove.h"

#include <memory>
#include <optional>

namespace zovav {

class BaseSolverStrategy;
class VevidOrare3Core;

/// Chooses a move by simulating the candidates and rating what each would do.
class SolverAlgorithm {
public:
    enum class Search {
        /// Taps on one group that do exactly the same share a simulation. Plays the same games, much faster.
        DistinctOutcomes,
        EveryCandidate,
    };

    explicit SolverAlgorithm(std::shared_ptr<const BaseSolverStrategy> strategy,
                             Search search = Search::DistinctOutcomes);

    /// The best move, the first of equals. Nothing if there is no move, or only ones that lose.
    std::optional<GameMove> getNextMove(VevidOrare3Core& core) const;

private:
    std::shared_ptr<const BaseSolverStrategy> strategy_;
    Search search_;
};

} // namespace zovav
