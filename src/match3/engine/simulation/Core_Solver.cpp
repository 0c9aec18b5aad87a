/*
 * Plays a move on swapped-in state, records what it does, and puts the saved state back.
 * getMoveStatistics saves the preserved fields, the aims and the board, clicks, compares the aims,
 * counts the figures found afterwards and then restores. While that runs, the reporting methods
 * add to statistics_; the isSolverStatisticsMode_ flag makes them ignore reports at other times. A
 * field that moves change but that is neither preserved nor handled in startSimulation keeps its
 * simulated value.
 */
#include "match3/engine/simulation/Core_Solver.h"

#include "match3/engine/VevidOrare3Core.h"

#include <algorithm>

namespace zovav {

namespace {

/// The list's entry for a key, added on first use.
template <class Entry, class Key>
Entry& entryFor(std::vector<Entry>& entries, Key Entry::*keyField, Key key) {
    const auto found = std::ranges::find(entries, key, keyField);
    if (found != entries.end()) {
        return *found;
    }
    Entry& added = entries.emplace_back();
    added.*keyField = key;
    // The reference lasts only until the list grows, so callers update the entry at once.
    return added;
}

} // namespace

Core_Solver::Core_Solver(VevidOrare3Core& core) : CoreStep(core), emptyPointsUnderMoveDowns_(table_.cellCount()) {}

void Core_Solver::init() {
    // The list keeps references, so each field must stay at its address as long as the solver is
    // used.
    preserve(algorithm_.counters_);
    preserve(algorithm_.animation_);
    preserve(algorithm_.random);
    preserve(core_.click.lastClickPoint_);
    preserve(core_.detonation.delayedActions_);
    preserve(core_.detonation.isCalculationActive_);
    preserve(core_.detonation.isProcessingActions_);
    preserve(core_.fruitCounter);
}

const SolverMoveStatistics& Core_Solver::getMoveStatistics(const GameMove& move) {
    startSimulation();
    try {
        core_.click.click(move.clickPoint);
        compareAims();
        onFoundFigures(core_.findFigures.findFigures());
    } catch (...) {
        // Without this a throwing rule would leave the game on the copied board and in statistics
        // mode.
        finishSimulation();
        throw;
    }
    finishSimulation();
    return statistics_;
}

void Core_Solver::startSimulation() {
    statistics_.clear();
    // Comes before the draw from random below, so that restoring also undoes that draw.
    for (const std::unique_ptr<Preserved>& field : preserved_) {
        field->save();
    }
    // Kept apart from the preserved list because compareAims measures the move against this copy.
    originalAims_ = core_.gameStatus.tasks;
    table_.cloneInto(spareTable_);
    // Code that refers to table_ now changes the copy, and spareTable_ holds the real board.
    std::swap(table_, spareTable_);

    // Chance of its own, so that the simulation cannot foresee what the real move will draw.
    algorithm_.random = Random(~algorithm_.random.next());
    algorithm_.animation_ = algorithm_.silentAnimation_.get();
    algorithm_.taskPlanner.noAnimationMode = true;
    isSolverStatisticsMode_ = true;
}

void Core_Solver::finishSimulation() {
    isSolverStatisticsMode_ = false;
    algorithm_.taskPlanner.noAnimationMode = false;

    std::swap(table_, spareTable_);
    core_.gameStatus.tasks = originalAims_;
    for (const std::unique_ptr<Preserved>& field : preserved_) {
        field->restore();
    }
}

void Core_Solver::compareAims() {
    // By identity rather than by position, since a finished aim hands its slot to the next one.
    const AimList& aims = core_.gameStatus.tasks;
    // Runs over the aims active before the move. With 12 remaining before, 9 after gives 3
    // collected, and 14 after gives -2.
    for (int partId : originalAims_.activeAims()) {
        const AimPart& aim = aims.getAim(partId);
        if (const int collected = originalAims_.getAim(partId).remaining - aim.remaining; collected != 0) {
            statistics_.aimStats.push_back({aim.aimInfo, collected});
        }
        if (!aims.activeAims().contains(partId)) {
            statistics_.finishedOrders.push_back(aim.aimInfo);
        }
    }
    // No active aims at all also counts as finished, since all_of is true for an empty range.
    statistics_.allFinished =
        std::ranges::all_of(aims.activeAims(), [&](int partId) { return aims.isFinished(aims.getAim(partId)); });
}

void Core_Solver::onFoundFigures(std::span<const Figure> figures) {
    for (const Figure& figure : figures) {
        if (!figure.isSpecial()) {
            ++entryFor(statistics_.normalFiguresStats, &NormalFigureStats::size, figure.size()).count;
        } else if (figure.isMultiplePoint()) {
            statistics_.specialMultipleFruitFigures.push_back(figure);
        }
    }
}

void Core_Solver::onFruitCreated(const Fruit& fruit) {
    if (isSolverStatisticsMode_) {
        ++entryFor(statistics_.fruitCreated, &CreatedFruitStats::fruitType, fruit.type).count;
    }
}

void Core_Solver::onLayerChanged(const LayerInfo& info, int diff) {
    if (isSolverStatisticsMode_) {
        // A diff of -2 adds 2 to removed, and one of 3 adds 3 to added.
        LayerStats& stats = entryFor(statistics_.layersStats, &LayerStats::layerId, info.layerId);
        (diff < 0 ? stats.removed : stats.added) += std::abs(diff);
    }
}

void Core_Solver::onFruitLayerChanged(int fruitType, LayerFruitChangeType type, int quantity) {
    if (!isSolverStatisticsMode_) {
        return;
    }
    LayerFruitStats& stats = entryFor(statistics_.layerFruitStats, &LayerFruitStats::fruitType, fruitType);
    switch (type) {
        case LayerFruitChangeType::LayerAdded: stats.addedLayers += quantity; break;
        case LayerFruitChangeType::LayerRemoved: stats.removedLayers += quantity; break;
        case LayerFruitChangeType::LayerSet: stats.setLayers += quantity; break;
        // A level rather than an amount, so the latest report replaces the earlier one.
        case LayerFruitChangeType::LayerRemaining: stats.remainingLayers = quantity; break;
    }
}

void Core_Solver::addSolverStats(const SolverStats& stats, std::string_view featureName) {
    if (isSolverStatisticsMode_) {
        entryFor(statistics_.solverStats, &FeatureStats::featureName, featureName).stats = stats;
    }
}

void Core_Solver::solverForceLose() {
    if (isSolverStatisticsMode_) {
        statistics_.forceLose = true;
    }
}

void Core_Solver::addPointToEmptyUnderMoveDowns(Point point) {
    if (isSolverStatisticsMode_ && table_.contains(point)) {
        // Not preserved, so the mark outlives the simulation and later ones see it.
        emptyPointsUnderMoveDowns_[table_.indexOf(point)] = true;
    }
}

bool Core_Solver::isEmptyPointUnderMoveDownsScoredUp(Point point) const {
    return table_.contains(point) && emptyPointsUnderMoveDowns_[table_.indexOf(point)];
}

} // namespace zovav
