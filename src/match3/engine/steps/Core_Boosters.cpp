/*
 * Applies boosters in three ways: an armed one dropped on a cell, starting ones turned into
 * special fruits, and offered fruits placed during play. A dropped booster and an offer each open
 * a detonation run, make their changes, then start and finish it. Starting boosters open none and
 * rely on the run that is current when they are added.
 */
#include "match3/engine/steps/Core_Boosters.h"

#include "match3/engine/VevidOrare3Core.h"

#include <algorithm>

namespace zovav {

bool Core_Boosters::canApplyBooster(Point point) const {
    const Cell* cell = table_.getCell(point);
    return cell != nullptr && cell->showable;
}

std::vector<Point> Core_Boosters::getPointsEligibleForBooster() const {
    // Uses the same test as canApplyBooster; the two must agree, or a point listed here could
    // refuse the booster.
    const BoardPoints points = table_.findPoints([](const Cell& cell) { return cell.showable; });
    return {points.begin(), points.end()};
}

void Core_Boosters::applyBoosterToPointIfCan(Point point) {
    if (armed_ && canApplyBooster(point)) {
        // The booster is disarmed before it acts, so a tap handled meanwhile cannot drop it again.
        // The point is checked first, so a tap on an unplayable cell leaves it armed.
        applyBooster(point, *std::exchange(armed_, std::nullopt));
    }
}

void Core_Boosters::applyBooster(Point point, Booster booster) {
    SingleDetonation run = core_.detonation.createDetonation(SingleDetonationMode::UserInitiated);
    // The run must exist before the callbacks change the board. They are asked in order until one
    // accepts, and the run is finished even if none does.
    const bool isApplied = std::ranges::any_of(algorithm_.hooks.getBoosterCallback,
                                               [&](const BoosterCallback& apply) { return apply(point, booster); });
    run.startSimulation();
    run.finish();

    if (isApplied) {
        cancelBooster();
        // The callback is cleared before it is called, so it fires once and may itself install the
        // next one.
        if (const auto decrement = std::exchange(onBoosterDecrement, nullptr)) {
            decrement(booster);
        }
    }
}

void Core_Boosters::appendStartingBoosters(std::span<const Booster> boosters) {
    startingBoosters_.insert(startingBoosters_.end(), boosters.begin(), boosters.end());
}

void Core_Boosters::addStartingBoosters() {
    std::vector<OfferFruitType> types;
    // Start_BombStripe gives two fruits, so Start_BombStripe and Start_Super yield Bomb, Line,
    // Super. Other boosters are passed over. The list is kept, and a second call would place the
    // fruits again.
    for (Booster booster : startingBoosters_) {
        if (booster == Booster::Start_BombStripe) {
            types.push_back(OfferFruitType::Bomb);
            types.push_back(OfferFruitType::Line);
        } else if (booster == Booster::Start_Super) {
            types.push_back(OfferFruitType::Super);
        }
    }
    placeFruits(types);
}

void Core_Boosters::applyFruitsOffer(std::span<const OfferFruitType> offerFruitTypes) {
    // Returning early keeps an empty offer from opening a run.
    if (offerFruitTypes.empty()) {
        return;
    }
    SingleDetonation run = core_.detonation.createDetonation(SingleDetonationMode::SystemInitiated);
    placeFruits(offerFruitTypes);
    run.startSimulation();
    run.finish();
}

void Core_Boosters::placeFruits(std::span<const OfferFruitType> types) {
    std::vector<NewFruitTypeInfo> fruits;
    for (OfferFruitType type : types) {
        switch (type) {
            case OfferFruitType::Super:
                fruits.push_back({.useOriginalFruitColor = true, .type = StandartFruitType::Super});
                break;
            case OfferFruitType::Line:
                fruits.push_back(
                    {.type = StandartFruitType::Line, .lineDirection = randomLineDirection(algorithm_.random)});
                break;
            case OfferFruitType::Bomb: fruits.push_back({.type = StandartFruitType::Bomb}); break;
        }
    }
    core_.fruitPlacement.placeSpecialFruitsOnTableAsLastTimeFrame(std::move(fruits));
}

} // namespace zovav
