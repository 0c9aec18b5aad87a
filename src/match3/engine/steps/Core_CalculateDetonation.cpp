/*
 * Works out what a detonation does to the board and turns the result into animation tasks. Points
 * enter through processFigurePoint, whose calculators come from hooks and may call
 * expandDetonation, so chains run as nested calls sharing one FigureDetonation. Its processed
 * marks and locks keep a point from being hit twice or out of turn. Every detonation must end in
 * sendToAnimation, which hits the neighbours, adds the score and queues the tasks. The board and
 * score change at once, even when nothing is recorded.
 */
#include "match3/engine/steps/Core_CalculateDetonation.h"

#include "match3/engine/AnimationInterface.h"
#include "match3/engine/VevidOrare3Core.h"
#include "match3/engine/plan/CoreStates.h"

#include <algorithm>

namespace zovav {

namespace {} // namespace

void Core_CalculateDetonation::addCalculatedScore(int scoreDiff) {
    // The total stops at the maximum: with a limit of 1000, a score of 990 plus 25 becomes 1000.
    calculatedScore_.set(std::min(calculatedScore() + scoreDiff, GameStatus::MaxScore_NormalLevel));
}

void Core_CalculateDetonation::detonateFigureAndAnimate(const Figure& figure, int delay, int pauseBeforeStart,
                                                        Point clickPoint) {
    FigureDetonation info(algorithm_, figure, clickPoint);
    // The first rule that returns true takes over the whole figure. A rule that returns false
    // should leave info untouched, since the next rule and the default path go on with the same
    // record.
    const bool isHandled = std::ranges::any_of(algorithm_.hooks.figureCustomDetonations,
                                               [&](const FigureCustomDetonation& rule) { return rule(delay, info); });
    if (!isHandled) {
        processFigurePoints(figure.points(), {}, delay, info);
    }
    sendToAnimation(info, pauseBeforeStart);
}

void Core_CalculateDetonation::processFigurePoint(FigureDetonation& info, Point point, int delay, int lockId) {
    Cell* cell = table_.getCell(point);
    // A locked point is turned away without being marked, so it can still be hit later by the
    // expansion that holds the lock.
    if (cell == nullptr || info.isProcessed(point) || info.isPointLocked(point, lockId)) {
        return;
    }
    // Marked before the calculators run, because a line or super fruit can lead back here through
    // its chain. A cell that cannot detonate is marked as well and is not tried again.
    info.markProcessed(point);
    if (!cell->canDetonateCell()) {
        return;
    }

    const AlgorithmHooks& hooks = algorithm_.hooks;
    // One hit reaches one level of the cell: top layers shield the fruit, and the fruit shields
    // the bottom layers unless its result says otherwise.
    if (cell->hasTopLayers) {
        hitLayer(hooks.calculatorTopLayers, delay, info, point, *cell, false);
    } else if (cell->hasFruit()) {
        const auto result = hitFruit(hooks.calculatorFruit, delay, info, point, *cell, false);
        // The flag is read after the fruit's hit, as the chain it started may have changed the
        // cell.
        if (result && result->removeBottomLayer && cell->hasBottomLayers) {
            hitLayer(hooks.calculatorBottomLayers, delay + result->additionalDelay, info, point, *cell, false);
        }
        if (result && result->propagateToNeighboors) {
            for (Point neighbour : table_.getCellNeighboursPoints(point)) {
                // Neighbours are only noted here. They are hit in sendToAnimation, after the whole
                // chain, so by then direct hits have taken precedence.
                info.setNearbyDelayPoint(neighbour, result->propagateToNeighboorsDelay);
            }
        }
    } else if (cell->hasBottomLayers) {
        hitLayer(hooks.calculatorBottomLayers, delay, info, point, *cell, false);
    }
}

void Core_CalculateDetonation::processFigurePoints(std::span<const Point> points, std::span<const Point> excludedPoints,
                                                   int delay, FigureDetonation& info) {
    for (Point point : points) {
        if (std::ranges::find(excludedPoints, point) == excludedPoints.end()) {
            processFigurePoint(info, point, delay);
        }
    }
}

void Core_CalculateDetonation::expandDetonation(const Expansion& expansion, FigureDetonation& info) {
    // The whole set is locked before the first hit. Otherwise a chain started by an early point
    // could reach a later one first and hit it with the wrong delay. Points and delays are
    // parallel lists, one delay for each point.
    const int lockId = info.lockExpansionPoints(expansion.points);
    for (std::size_t i = 0; i < expansion.points.size(); ++i) {
        processFigurePoint(info, expansion.points[i], expansion.delays[i], lockId);
    }
}

void Core_CalculateDetonation::expandDetonation(std::span<const Point> points, int delay, FigureDetonation& info) {
    const int lockId = info.lockExpansionPoints(points);
    for (Point point : points) {
        processFigurePoint(info, point, delay, lockId);
    }
}

bool Core_CalculateDetonation::detonateConditionalPoint(Point point, Cell& cell, int pauseBeforeStart) {
    FigureDetonation info = FigureDetonation::createFromPoint(algorithm_, point);
    // Asks only the conditional calculators, whatever layers the cell has. If none answers, the
    // record is dropped and nothing is animated or scored.
    if (!hitFruit(algorithm_.hooks.calculatorConditionalFruit, 0, info, point, cell, false)) {
        return false;
    }
    sendToAnimation(info, pauseBeforeStart);
    return true;
}

void Core_CalculateDetonation::sendToAnimation(FigureDetonation& info, int pauseBeforeStart) {
    // The order matters: neighbour hits can still raise the figure's score, and the score plans an
    // action that must be in the record before the tasks are taken.
    processNeighboors(info);
    assignScoreTasks(info);
    if (!info.isRecording()) {
        return;
    }

    TaskPlanner& planner = algorithm_.taskPlanner;
    std::vector<StateChange> tasks = info.takeAllAnimationTasks();
    int startDelay = planner.getMinStartDelay(tasks, pauseBeforeStart);
    if (info.waitUntilMovedownDoneBeforeDetonation) {
        // The later of the two limits wins: if the planner allows 300 but the fruits land at 450,
        // the detonation starts at 450.
        startDelay = std::max(startDelay, core_.fallDown.getDelayOverPoints(info.animatedPoints(), pauseBeforeStart));
    }
    planner.addTasksWithDelayAsLastTimeframe(startDelay, tasks);
}

std::optional<FruitDetonationResult>
Core_CalculateDetonation::hitFruit(std::span<const FruitDetonationCalculator> calculators, int delay,
                                   FigureDetonation& info, Point point, Cell& cell, bool isNeighbour) {
    // The first calculator that answers settles the hit, so the order of the hook list is the
    // priority.
    for (const FruitDetonationCalculator& calculator : calculators) {
        if (const auto result = calculator(delay, info, point, cell, isNeighbour)) {
            if (isNeighbour) {
                // Direct hits were marked by processFigurePoint; a neighbour hit needs its own
                // mark, or the repeated passes in processNeighboors would hit the fruit again.
                info.markNeighbourProcessed(point);
            }
            return result;
        }
        // A layered fruit can go without an answer; the later calculators would then find no fruit to look at.
        if (!cell.fruit) {
            break;
        }
    }
    return std::nullopt;
}

void Core_CalculateDetonation::hitLayer(std::span<const LayerDetonationCalculator> calculators, int delay,
                                        FigureDetonation& info, Point point, Cell& cell, bool isNeighbour) {
    // One detonation damages a cell's layers once, whether the second hit is direct or comes from
    // a neighbour.
    if (info.isNeighbourProcessed(point)) {
        return;
    }
    std::optional<LayerDetonationResult> result;
    for (const LayerDetonationCalculator& calculator : calculators) {
        result = calculator(delay, info, point, cell, isNeighbour);
        // Unlike in hitFruit, an answer may let the later calculators run too; only one that
        // forbids propagation ends the loop.
        if (result && !result->allowPropagation) {
            break;
        }
    }
    if (!result) {
        return;
    }
    info.markNeighbourProcessed(point);
    // A conditional fruit reacts to damage on the layers around it, so it is asked after the layer
    // has been hit.
    if (cell.hasFruit() && cell.fruit->isConditionalFruit) {
        hitFruit(algorithm_.hooks.calculatorConditionalFruit, delay, info, point, cell, isNeighbour);
    }
}

void Core_CalculateDetonation::processNeighboors(FigureDetonation& info) {
    // A hit may reach new neighbours; then all are gone through again.
    std::size_t known = 0;
    // If 4 points are known and the pass adds 2, the next pass covers all 6, and the loop ends
    // once a pass adds none. Points already hit are skipped by their marks. The point is copied
    // because the list may grow during the hit.
    while (known != info.nearbyPoints().size()) {
        known = info.nearbyPoints().size();
        for (std::size_t i = 0; i < known; ++i) {
            const Point point = info.nearbyPoints()[i];
            processNeighboorPoint(info, point, info.getNearbyDelay(point));
        }
    }
}

void Core_CalculateDetonation::processNeighboorPoint(FigureDetonation& info, Point point, int delay) {
    // The point must have a cell, which holds for points noted from getCellNeighboursPoints. The
    // result of a fruit hit is not used here, so it neither opens the bottom layer nor notes
    // further neighbours.
    Cell& cell = table_.at(point);
    if (info.isNeighbourProcessed(point) || info.isProcessed(point) || !cell.canDetonateCell()) {
        return;
    }
    const AlgorithmHooks& hooks = algorithm_.hooks;
    if (cell.hasTopLayers) {
        hitLayer(hooks.calculatorTopLayers, delay, info, point, cell, true);
    } else if (cell.hasFruit()) {
        hitFruit(hooks.calculatorFruit, delay, info, point, cell, true);
    } else if (cell.hasBottomLayers) {
        hitLayer(hooks.calculatorBottomLayers, delay, info, point, cell, true);
    }
}

void Core_CalculateDetonation::assignScoreTasks(FigureDetonation& info) {
    if (!allowScore || info.figureScore == 0) {
        return;
    }
    const Point center = info.figure.getFigureCenter();
    const StateChange* first = info.findFirstAction(center);
    // The score appears ScoreDelay after the first action at the figure's centre. If nothing
    // happens there, the first animated point sets the time, and with no actions at all the delay
    // counts from 0.
    if (first == nullptr && !info.animatedPoints().empty()) {
        first = info.findFirstAction(info.animatedPoints().front());
    }
    const int start = ScoreDelay + (first != nullptr ? first->startTime : 0);

    addCalculatedScore(info.figureScore);
    info.plan(CoreStates::ShowScore, center, ScoreDuration, start, 0, ScorePoint{center, info.figureScore}, false);
    algorithm_.animation().addScoreSolver(info.figureScore);
}

} // namespace zovav
