#pragma once

#include "match3/engine/board/GameMove.h"
#include "match3/engine/steps/CoreStep.h"

#include <span>
#include <vector>

namespace zovav {

class SingleDetonation;

/// Looks for the moves that the player has, and gives the presentation its hint and highlights.
class Core_FindMoves : public CoreStep {
public:
    using CoreStep::CoreStep;

    /// Updates the moves, shuffling the board if there is none. Does nothing in a simulation.
    void findPossibleMoves(SingleDetonation& detonation);
    /// The same without the shuffle. False if the board has no figure.
    bool updateMoves();

    /// One move for every point of every figure, figure by figure.
    const std::vector<GameMove>& moves() const { return moves_; }

private:
    const GameMove& generateMoveHint();
    void highlightCombos(std::span<const Figure> figures) const;

    std::vector<GameMove> moves_;
};

} // namespace zovav
