/*
 * Collects pieces of one fruit type when a hit finds them on a cell with the exit layer, and in
 * simulation measures for the solver how well moves clear the way down. Subclasses supply the
 * fruit type, the size and what happens after collection. Both hooks are registered together, so
 * an override of registerHooks has to call this one.
 */
#include "match3/features/movers/ExitPiece_AlgorithmExtension.h"

#include "match3/features/layers/StandartLayers.h"

namespace zovav {

namespace {

constexpr int DelayBeforeCollect = 150;

} // namespace

ExitPiece_AlgorithmExtension::ExitPiece_AlgorithmExtension(const KindFeature& kind, int fruitType, int size)
    : KindRules(kind), featureName_(kind.featureName), fruitType_(fruitType), size_(size),
      exitLayerId_(StandartLayers::get("MoveDownLayer").layerId()) {}

void ExitPiece_AlgorithmExtension::registerHooks(AlgorithmHooks& hooks) {
    hooks.calculatorConditionalFruit.push_back(calculator([this](const Hit& hit) { return detonateMoveDown(hit); }));
    hooks.hooksBeforeAnimationStart.push_back([this](int) {
        if (isSimulation()) {
            reportSolverStats();
        }
    });
}

BoardPoints ExitPiece_AlgorithmExtension::findPieces() const {
    return table().findPoints([this](const Cell& cell) { return holdsPiece(cell); });
}

std::optional<FruitDetonationResult> ExitPiece_AlgorithmExtension::detonateMoveDown(const Hit& hit) {
    // The hit cell must hold the piece's own type as well as the exit layer. For a piece of
    // several cells that means the main cell, because its other cells carry another type.
    if (!holdsPiece(hit.cell) || hit.cell.getLayer(exitLayerId_) == 0) {
        return std::nullopt;
    }
    const int delay = hit.delay + DelayBeforeCollect;
    collectAim(delay, hit.info, hit.point);
    combos().removePointFruit(delay, hit.info, hit.point);
    onCollected(hit.point);
    return DefaultClickCombos::createFruitNormalResult(delay);
}

void ExitPiece_AlgorithmExtension::reportSolverStats() const {
    Core_Solver& solver = core().solver;
    const BoardPoints pieces = findPieces();
    // The cells that are empty from the start are no move's merit.
    if (size_ > 1 ? solver.isGiantMoveDownShouldBePrepared() : solver.isMoveDownShouldBePrepared()) {
        // The returned count is dropped. Marking the cells here makes the second claim below skip
        // them, so they add nothing to the average.
        claimEmptyCellsUnder(pieces);
    }
    // Without pieces there is nothing to report, and the average below would divide by zero.
    if (pieces.empty()) {
        return;
    }
    MoveDownStats stats;
    for (const Point piece : pieces) {
        stats.totalHeight += static_cast<float>(piece.y);
    }
    // Two pieces with three newly empty cells below them give 1.5.
    stats.averageFallIntoUnder = static_cast<float>(claimEmptyCellsUnder(pieces)) / static_cast<float>(pieces.size());
    solver.addSolverStats(stats, featureName_);
}

/// Returns how many of the empty cells below the pieces the solver has not been told of before.
int ExitPiece_AlgorithmExtension::claimEmptyCellsUnder(const BoardPoints& pieces) const {
    Core_Solver& solver = core().solver;
    int claimed = 0;
    for (const Point piece : pieces) {
        // A piece of size 2 at column 3 scans columns 3 and 4, from the row under its main cell
        // down to row 0.
        for (int x = piece.x; x < piece.x + size_; ++x) {
            for (Point point{x, piece.y - 1}; point.y >= 0; --point.y) {
                // Marking a cell as soon as it is counted keeps it from counting twice when two
                // pieces stand in the same column.
                if (table().at(point).canFallInto() && !solver.isEmptyPointUnderMoveDownsScoredUp(point)) {
                    solver.addPointToEmptyUnderMoveDowns(point);
                    ++claimed;
                }
            }
        }
    }
    return claimed;
}

} // namespace zovav
