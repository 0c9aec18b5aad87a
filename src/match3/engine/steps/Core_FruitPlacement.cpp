/*
 * Replaces ordinary fruits on the board with requested ones and plans a flight for each. A request
 * waits as a delayed action, tried in each settling pass until there are enough suitable cells.
 * The board then changes at once, while the plan shows the change after the tasks already
 * scheduled.
 */
#include "match3/engine/steps/Core_FruitPlacement.h"

#include "match3/engine/VevidOrare3Core.h"
#include "match3/engine/plan/CoreStates.h"
#include "match3/engine/plan/DetonationRecords.h"

namespace zovav {

namespace {

constexpr int kReplacementTime = 350;

} // namespace

void Core_FruitPlacement::placeSpecialFruitsOnTableAsLastTimeFrame(std::vector<NewFruitTypeInfo> whatToPlace) {
    if (!whatToPlace.empty()) {
        core_.detonation.addDelayedAction([this, fruits = std::move(whatToPlace)] { return tryToPlace(fruits); });
    }
}

bool Core_FruitPlacement::tryToPlace(std::span<const NewFruitTypeInfo> whatToPlace) {
    BoardPoints candidates = table_.findPoints(
        [](const Cell& cell) { return cell.hasFruit() && cell.canClickCell() && cell.fruit->isNormal(); });
    // It is all or nothing: with three fruits to place and two candidates, the board is left alone
    // and the action stays queued.
    if (candidates.size() < whatToPlace.size()) {
        return false;
    }
    algorithm_.random.shuffle(candidates);
    // This is read once, before the loop plans tasks of its own, so the starts lie exactly
    // DELAY_BETWEEN_FRUITS apart.
    int delay = algorithm_.taskPlanner.getLastTaskEndTime();
    for (std::size_t i = 0; i < whatToPlace.size(); ++i) {
        placeNewFruit(delay, candidates[i], whatToPlace[i]);
        delay += DELAY_BETWEEN_FRUITS;
    }
    // The replaced fruits may have broken up or formed figures, so the moves are rebuilt.
    core_.findMoves.updateMoves();
    return true;
}

void Core_FruitPlacement::placeNewFruit(int delay, Point targetPoint, const NewFruitTypeInfo& definition) {
    Cell& cell = table_.at(targetPoint);
    const Fruit replaced = cell.takeFruit();
    const int color = definition.useOriginalFruitColor ? replaced.color : definition.color;
    cell.fruit = algorithm_.createFruit(color, definition.type, definition.lineDirection);
    const Fruit flying = algorithm_.createFruit(color, definition.type, definition.lineDirection);

    FigureDetonation info = FigureDetonation::createFromPoint(algorithm_, targetPoint);
    // The swap starts when the flight ends. It names the old fruit by id, since the cell already
    // holds the new one.
    info.plan(DefaultFruitStates::PlaceBonusFruit, targetPoint, kReplacementTime, delay + PLACED_FRUIT_FLY_DURATION,
              replaced.id, Default_DetonateInfo{.replacementFruit = cell.fruit});
    info.plan(CoreStates::FlyPlacedFruit, targetPoint, PLACED_FRUIT_FLY_DURATION, delay, 0, PlacementInfo{flying},
              false);
    core_.calculateDetonation.sendToAnimation(info);
}

} // namespace zovav
