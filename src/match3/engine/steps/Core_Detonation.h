#pragma once

#include "framework/util/Point.h"
#include "match3/engine/steps/CoreStep.h"

#include <functional>
#include <vector>

namespace zovav {

enum class SingleDetonationMode {
    UserInitiated = 0,   ///< A tap or an in-level booster.
    SystemInitiated = 1, ///< The opening, starting boosters, offers and the end-of-level bonus.
};

/// One run of the rules, from its cause to the plan that shows it. Made by `Core_Detonation::createDetonation`.
class SingleDetonation {
public:
    SingleDetonationMode mode() const { return mode_; }
    bool isUserInitiated() const { return mode_ == SingleDetonationMode::UserInitiated; }
    bool hasSomethingDetonated() const { return hasSomethingDetonated_; }

    /// Detonates the figure under the point, or shakes the cell if there is none.
    void detonateFigureAtPoint(Point point);
    /// Lets conditional fruits, delayed actions and gravity work until the board is at rest.
    void startSimulation();
    void subtractMove();
    /// Gives the features their turn, looks for the next moves and hands the plan to the presentation.
    void finish();

private:
    friend class Core_Detonation;

    SingleDetonation(VevidOrare3Core& core, SingleDetonationMode mode) : core_(&core), mode_(mode) {}

    VevidOrare3Core* core_;
    SingleDetonationMode mode_;
    bool hasSomethingDetonated_ = false;
};

/// Offered a turn in every settling pass, in later moves too, until it acts and returns true.
/// A simulation tries copies, so an action keeps no state of its own.
using DelayedAction = std::function<bool()>;

/// Starts runs and settles the board.
class Core_Detonation : public CoreStep {
public:
    /// The standard rules' end-of-level bonus.
    std::function<void()> hookAddBonusScore;

    using CoreStep::CoreStep;

    /// Starts a run. Taps are dropped until it is finished.
    SingleDetonation createDetonation(SingleDetonationMode mode);
    /// The bonus run, calculated but not yet finished.
    SingleDetonation getAddBonusScore();
    bool isCalculationActive() const { return isCalculationActive_; }

    void addDelayedAction(DelayedAction action);

    /// The core's first before-animation hook: announces the plan, which blocks the input.
    void onBeforeStartAnimation();

private:
    /// Before a detonation that the player did not cause directly.
    static constexpr int DetonationStartDelay_Other = 50;

    friend class SingleDetonation;
    friend class Core_Solver;

    bool detonateAndFallDown();
    bool detonateConditionalFruits();
    bool processActions();
    void finishDetonation(SingleDetonation& run);

    bool isCalculationActive_ = false;
    bool isProcessingActions_ = false;
    std::vector<DelayedAction> delayedActions_;
};

} // namespace zovav
