/*
 * Plays a tap as one run: detonate the figure, settle the board, charge the move, finish. A tap
 * that finds no figure comes back from the run to showBlockedCell, which gathers the points,
 * layers and fruit to shake. Game end is checked before anything changes.
 */
#include "match3/engine/steps/Core_Click.h"

#include "match3/engine/AnimationInterface.h"
#include "match3/engine/VevidOrare3Core.h"

#include <algorithm>

namespace zovav {

namespace {

template <class T>
void addOnce(std::vector<T>& set, const T& value) {
    if (std::ranges::find(set, value) == set.end()) {
        set.push_back(value);
    }
}

} // namespace

bool Core_Click::click(Point point) {
    if (core_.gameRunner.isGameEnd()) {
        return false;
    }
    SingleDetonation run = core_.detonation.createDetonation(SingleDetonationMode::UserInitiated);
    lastClickPoint_ = point;
    run.detonateFigureAtPoint(point);
    run.startSimulation();
    // A tap without a figure still costs a move if settling the board set something off. What
    // finish sets off comes too late to be counted.
    if (run.hasSomethingDetonated()) {
        run.subtractMove();
    }
    run.finish();
    return true;
}

void Core_Click::showBlockedCell(Point point) const {
    using AnimationType = ShowBlockedCellInfo::AnimationType;

    const Cell* cell = table_.getCell(point);
    if (cell != nullptr && cell->isMultiCellPart()) {
        // multiFruitCenter is an offset: a part at (4,3) with offset (1,0) leads to the centre at
        // (3,3).
        point = point - *cell->fruit->multiFruitCenter;
        cell = table_.getCell(point);
    }
    if (cell == nullptr || cell->hasMutableLayers()) {
        return;
    }

    ShowBlockedCellInfo info;
    for (int layerId : cell->getAllMultiLayers()) {
        info.layerIds.push_back(layerId);
        for (Point covered : cell->getMultiLayer(layerId)->points) {
            addOnce(info.points, covered);
        }
    }
    if (info.points.empty()) {
        info.points.push_back(point);
    }
    for (Point shaken : info.points) {
        for (int layerId : table_.at(shaken).getAllLayers()) {
            // One layer may turn up at several points, so its id is added once.
            addOnce(info.layerIds, layerId);
        }
    }

    const bool hasLayers = !info.layerIds.empty();
    if (cell->fruit) {
        info.fruitId = cell->fruit->id;
        info.animationType = hasLayers ? AnimationType::FruitAndLayer : AnimationType::Fruit;
    } else if (hasLayers) {
        info.animationType = AnimationType::Layer;
    } else {
        return;
    }
    algorithm_.animation().showBlockedCell(info);
}

} // namespace zovav
