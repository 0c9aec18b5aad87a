/*
 * Rebuilds the list of moves from the figures on the board and passes a hint and the special
 * figures to the presentation. findPossibleMoves repeats updateMoves, shuffling and settling in
 * between, until there is a move or the shuffle fails. In solver statistics mode both leave moves_
 * as it was.
 */
#include "match3/engine/steps/Core_FindMoves.h"

#include "match3/engine/AnimationInterface.h"
#include "match3/engine/VevidOrare3Core.h"

#include <algorithm>

namespace zovav {

void Core_FindMoves::findPossibleMoves(SingleDetonation& detonation) {
    if (core_.solver.isSolverStatisticsMode()) {
        return;
    }
    while (!updateMoves()) {
        if (!core_.shuffle.shuffle()) {
            core_.gameRunner.onNoMoreMoves();
            return;
        }
        detonation.startSimulation();
    }
}

bool Core_FindMoves::updateMoves() {
    if (core_.solver.isSolverStatisticsMode()) {
        return true;
    }
    // The span points into the finder's own buffer, so a hook that called findFigures would
    // invalidate it.
    const std::span<const Figure> figures = core_.findFigures.findFigures();
    for (const FoundFiguresCallback& hook : algorithm_.hooks.hooksOnFoundFigures) {
        hook(figures);
    }

    moves_.clear();
    for (const Figure& figure : figures) {
        for (Point point : figure.points()) {
            moves_.emplace_back(point, figure);
        }
    }
    if (moves_.empty()) {
        return false;
    }
    algorithm_.animation().setHintInfo(generateMoveHint());
    highlightCombos(figures);
    return true;
}

// Needs at least one move, which updateMoves has checked. Ties are drawn at random: with counts 3,
// 5 and 5, either five may be picked. The reference lasts until moves_ is rebuilt.
const GameMove& Core_FindMoves::generateMoveHint() {
    const int largest = std::ranges::max_element(moves_, {}, &GameMove::detonateCount)->detonateCount();
    SmallVector<const GameMove*, 32> best;
    for (const GameMove& move : moves_) {
        if (move.detonateCount() == largest) {
            best.push_back(&move);
        }
    }
    return *algorithm_.random.pick(best);
}

void Core_FindMoves::highlightCombos(std::span<const Figure> figures) const {
    std::vector<HighlightFigureInfo> highlights;
    for (const Figure& figure : figures) {
        if (figure.isSpecial()) {
            HighlightFigureInfo& highlight = highlights.emplace_back();
            highlight.isMultiplePoint = figure.isMultiplePoint();
            for (Point point : figure.points()) {
                highlight.fruitIds.push_back(table_.at(point).fruit->id);
            }
        }
    }
    // The list is sent even when it is empty.
    algorithm_.animation().setCombosInfo(std::move(highlights));
}

} // namespace zovav
