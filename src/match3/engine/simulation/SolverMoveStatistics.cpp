/*
 * Empties one reused record between simulated moves; a field left out here would carry its old
 * value into the next.
 */
#include "match3/engine/simulation/SolverMoveStatistics.h"

namespace zovav {

void SolverMoveStatistics::clear() {
    aimStats.clear();
    finishedOrders.clear();
    allFinished = false;
    fruitCreated.clear();
    layersStats.clear();
    layerFruitStats.clear();
    solverStats.clear();
    timersRemaining.clear();
    normalFiguresStats.clear();
    specialMultipleFruitFigures.clear();
    forceLose = false;
}

} // namespace zovav
