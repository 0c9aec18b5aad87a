#pragma once

#include "framework/util/Point.h"
#include "match3/engine/Booster.h"
#include "match3/engine/steps/CoreStep.h"

#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace zovav {

/// How boosters act on a level: dropped on a cell, chosen before it, or offered with extra moves.
class Core_Boosters : public CoreStep {
public:
    /// Called once, when the armed booster has been applied. Set it before each `useBooster`.
    std::function<void(Booster)> onBoosterDecrement;

    using CoreStep::CoreStep;

    /// Arms the booster: the next tap drops it instead of making a move.
    void useBooster(Booster booster) { armed_ = booster; }
    void cancelBooster() { armed_.reset(); }
    bool shouldApplySinglePointBooster() const { return armed_.has_value(); }
    bool canApplyBooster(Point point) const;
    std::vector<Point> getPointsEligibleForBooster() const;
    /// Drops the armed booster. It stays armed if the point is not playable.
    void applyBoosterToPointIfCan(Point point);
    void applyBooster(Point point, Booster booster);

    const std::vector<Booster>& startingBoosters() const { return startingBoosters_; }
    void appendStartingBoosters(std::span<const Booster> boosters);
    /// Queues the special fruits of the starting boosters for the current run.
    void addStartingBoosters();

    /// Places the offered fruits, in a run of its own.
    void applyFruitsOffer(std::span<const OfferFruitType> offerFruitTypes);

private:
    void placeFruits(std::span<const OfferFruitType> types);

    std::optional<Booster> armed_;
    std::vector<Booster> startingBoosters_;
};

} // namespace zovav
