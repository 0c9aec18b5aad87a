/*
 * Runs a game synchronously for callers that tap and then look at the board, the outcome or the
 * plan. Levels pass `requirePlayable` before a game is created from them. The recorder ends a plan
 * as soon as it starts, and the core's signals set the outcome along the way.
 */
#include "match3/solver/HeadlessGame.h"

#include "match3/features/Match3Config.h"

#include <algorithm>

namespace zovav {

namespace {

constexpr int kCollectionId = 1;

void requirePlayable(const LevelInfo& level) {
    if (const std::optional<std::string> problem = level.findProblem()) {
        throw LevelError(fmt::format("Level {} cannot be played: {}", level.levelId, *problem));
    }
}

} // namespace

ExtendedLevelInfo prepareLevel(const JSONObject& json, int levelId, LevelAssistanceType assistanceType) {
    // Comes before the level is read, so that the features are registered by then.
    Match3Config::init();
    const auto level = std::make_shared<const LevelInfo>(levelId, json, kCollectionId);
    requirePlayable(*level);
    return {level, assistanceType};
}

std::unique_ptr<VevidOrare3Core> createGameOrThrow(const ExtendedLevelInfo& level,
                                                   std::span<const Booster> startingBoosters, std::uint64_t seed) {
    // Checked again even after `prepareLevel`, because a level can be changed in between, as
    // `ConsoleSolver` does with the number of moves.
    requirePlayable(*level.levelInfo);
    return VevidOrare3Core::createGame(level, startingBoosters, seed);
}

HeadlessGame::HeadlessGame(const ExtendedLevelInfo& level, std::uint64_t seed,
                           std::span<const Booster> startingBoosters)
    : core_(createGameOrThrow(level, startingBoosters, seed)) {
    core_->gameRunner.setAnimation(animation_);
    // A finished plan sets the outcome back to `Playing`, so a win or a loss shows only if it is
    // signalled after that, and lasts until another plan finishes. The listeners capture `this`,
    // so they have to be added before the start and the object must stay in place.
    animation_.signalAnimationFinished.add(&listenerOwner_, [this] { outcome_ = Outcome::Playing; });
    core_->signalWin.add(&listenerOwner_, [this] { outcome_ = Outcome::Win; });
    core_->signalLose.add(&listenerOwner_, [this] { outcome_ = Outcome::Lose; });
    core_->signalLoseNoMoves.add(&listenerOwner_, [this] { outcome_ = Outcome::NoMoves; });
    core_->startGame();
    core_->gameRunner.startGame();
}

HeadlessGame::HeadlessGame(const JSONObject& level, std::uint64_t seed, std::span<const Booster> startingBoosters)
    : HeadlessGame(prepareLevel(level), seed, startingBoosters) {}

void HeadlessGame::tap(Point point) {
    core_->input.click(point);
}

void HeadlessGame::useBooster(Booster booster, Point point) {
    core_->boosters.useBooster(booster);
    core_->input.click(point);
    // Disarms a booster that the click did not use up, so that it does not affect the next tap.
    core_->boosters.cancelBooster();
}

void HeadlessGame::playBonus() {
    core_->gameRunner.getAddBonusScore().finish();
}

std::vector<int> HeadlessGame::aimsLeft() const {
    std::vector<int> remaining;
    // Finished aims are not skipped, so a position in the result matches the position in
    // `getAllAims`.
    for (const AimPart& aim : core_->gameStatus.tasks.getAllAims()) {
        remaining.push_back(aim.remaining);
    }
    return remaining;
}

std::vector<StateChange> HeadlessGame::planned(int state) const {
    std::vector<StateChange> changes;
    std::ranges::copy_if(lastPlan(), std::back_inserter(changes),
                         [state](const StateChange& change) { return change.newState == state; });
    return changes;
}

void HeadlessGame::Recorder::startAnimation() {
    // The plan is moved out of `pending` before the base class reports the end, because that
    // callback may begin another plan. Clearing later would throw away the changes of the new one.
    lastPlan.swap(pending);
    pending.clear();
    ConsoleAnimation::startAnimation();
}

} // namespace zovav
