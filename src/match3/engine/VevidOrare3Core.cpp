/*
 * Builds one game and starts it. The level is checked before anything is constructed, the
 * constructor then links status, solver and hooks, and `startGame` prepares the board before the
 * presentation initialises.
 */
#include "match3/engine/VevidOrare3Core.h"

#include "match3/engine/AnimationInterface.h"
#include "platform/Log.h"

namespace zovav {

// The core declares `algorithm` ahead of its steps, so it is already constructed when these
// references are bound.
CoreStep::CoreStep(VevidOrare3Core& core) : core_(core), algorithm_(core.algorithm), table_(core.algorithm.table) {}

std::unique_ptr<VevidOrare3Core> VevidOrare3Core::createGame(const ExtendedLevelInfo& level,
                                                             std::span<const Booster> startingBoosters,
                                                             std::uint64_t seed) {
    if (const std::optional<std::string> problem = level.levelInfo->findProblem()) {
        Log::error("Level {} cannot be played: {}", level.levelInfo->levelId, *problem);
        return nullptr;
    }
    std::unique_ptr<VevidOrare3Core> game(new VevidOrare3Core(level, seed));
    game->boosters.appendStartingBoosters(startingBoosters);
    return game;
}

VevidOrare3Core::VevidOrare3Core(const ExtendedLevelInfo& level, std::uint64_t seed)
    : algorithm(level.levelInfo->clone(), level.assistanceType, seed) {
    // The status gets the algorithm's own clone of the level, not the caller's.
    gameStatus.setLevelInfo(algorithm.levelInfo);
    solver.init();

    // These two go in before the extensions register, so they stand ahead of whatever hooks those
    // append.
    std::vector<TimedCallback>& beforeAnimation = algorithm.hooks.hooksBeforeAnimationStart;
    beforeAnimation.emplace_back([this](int) { detonation.onBeforeStartAnimation(); });
    beforeAnimation.emplace_back([this](int delay) { aims.hookBeforeAnimationStart(delay); });
    algorithm.registerExtensions(*this);
}

void VevidOrare3Core::startGame() {
    gameRunner.prepareForGame();
    algorithm.animation().init();
}

} // namespace zovav
