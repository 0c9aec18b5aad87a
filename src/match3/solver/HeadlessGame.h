#pragma once

#include "match3/engine/VevidOrare3Core.h"
#include "match3/solver/ConsoleAnimation.h"

#include <memory>
#include <span>
#include <vector>

namespace zovav {

/// A started game without a screen, in which every plan ends at once and the last one can be inspected.
class HeadlessGame {
public:
    enum class Outcome { Playing, Win, Lose, NoMoves };

    /// Fills the board and places the starting boosters. Throws `LevelError` for a level that cannot be played.
    HeadlessGame(const ExtendedLevelInfo& level, std::uint64_t seed, std::span<const Booster> startingBoosters = {});
    /// The same from a level's JSON, read as level 1.
    explicit HeadlessGame(const JSONObject& level, std::uint64_t seed = 0,
                          std::span<const Booster> startingBoosters = {});

    /// Taps as the player would.
    void tap(Point point);
    /// Arms the booster and drops it on the point.
    void useBooster(Booster booster, Point point);
    /// Plays the end-of-level bonus.
    void playBonus();

    VevidOrare3Core& core() const { return *core_; }
    Table& table() const { return core_->algorithm.table; }
    Outcome outcome() const { return outcome_; }
    int movesLeft() const { return core_->gameStatus.moves(); }
    /// What remains of every aim, in the level's order.
    std::vector<int> aimsLeft() const;
    /// The changes of the last plan as they were handed over, the end marker last.
    const std::vector<StateChange>& lastPlan() const { return animation_.lastPlan; }
    /// Those of them that have the state.
    std::vector<StateChange> planned(int state) const;

private:
    struct Recorder final : ConsoleAnimation {
        void addStateChange(StateChange change) override { pending.push_back(std::move(change)); }
        void startAnimation() override;

        std::vector<StateChange> pending;
        std::vector<StateChange> lastPlan;
    };

    Object listenerOwner_;
    Recorder animation_;
    std::unique_ptr<VevidOrare3Core> core_;
    Outcome outcome_ = Outcome::Playing;
};

/// Registers the features if need be, and reads a level for play. Throws `LevelError` if it is damaged or unplayable.
ExtendedLevelInfo prepareLevel(const JSONObject& json, int levelId = 1,
                               LevelAssistanceType assistanceType = LevelAssistanceType::None);

/// `VevidOrare3Core::createGame` for callers that want the refusal thrown, as a `LevelError`.
std::unique_ptr<VevidOrare3Core> createGameOrThrow(const ExtendedLevelInfo& level,
                                                   std::span<const Booster> startingBoosters, std::uint64_t seed);

} // namespace zovav
