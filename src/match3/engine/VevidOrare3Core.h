#pragma once

#include "framework/core/Signal.h"
#include "match3/engine/Algorithm.h"
#include "match3/engine/level/GameStatus.h"
#include "match3/engine/plan/FigureDetonation.h"
#include "match3/engine/simulation/Core_Solver.h"
#include "match3/engine/steps/Core_Aims.h"
#include "match3/engine/steps/Core_Boosters.h"
#include "match3/engine/steps/Core_CalculateDetonation.h"
#include "match3/engine/steps/Core_Click.h"
#include "match3/engine/steps/Core_Detonation.h"
#include "match3/engine/steps/Core_FallDown.h"
#include "match3/engine/steps/Core_FindFigures.h"
#include "match3/engine/steps/Core_FindMoves.h"
#include "match3/engine/steps/Core_FruitPlacement.h"
#include "match3/engine/steps/Core_FruitSpawn.h"
#include "match3/engine/steps/Core_GameRunner.h"
#include "match3/engine/steps/Core_Input.h"
#include "match3/engine/steps/Core_Shuffle.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace zovav {

/// One game of one level. Games share nothing that changes, so each may run on a thread of its own.
///
/// To play: `createGame`, `gameRunner.setAnimation`, `input.setUserInput`, subscribe to the signals, `startGame`,
/// and, once the player has seen the aims, `gameRunner.startGame`. From then on taps go to `input.click`.
class VevidOrare3Core {
public:
    Signal<> signalClick;           ///< The plan of a player's move was handed over.
    Signal<> signalWin;             ///< Every aim is done.
    Signal<> signalLose;            ///< The moves are spent.
    Signal<> signalLoseNoMoves;     ///< No figure is left and the shuffle failed.
    Signal<> signalBonusScoreAdded; ///< The end-of-level bonus has played.

    Algorithm algorithm;
    GameStatus gameStatus;

    Core_Click click{*this};
    Core_Detonation detonation{*this};
    Core_FruitSpawn fruitSpawn{*this};
    Core_Boosters boosters{*this};
    Core_Input input{*this};
    Core_GameRunner gameRunner{*this};
    Core_Shuffle shuffle{*this};
    Core_FindMoves findMoves{*this};
    Core_FallDown fallDown{*this};
    Core_FindFigures findFigures{*this};
    Core_CalculateDetonation calculateDetonation{*this};
    Core_Aims aims{*this};
    Core_FruitPlacement fruitPlacement{*this};
    Core_FruitCounter fruitCounter;
    Core_Solver solver{*this};

    /// A game on a copy of the level; the seed decides all its chance. Null, with a logged error, for a level that
    /// cannot be played.
    static std::unique_ptr<VevidOrare3Core> createGame(const ExtendedLevelInfo& level,
                                                       std::span<const Booster> startingBoosters, std::uint64_t seed);

    /// Fills the board, plays the opening plan and initialises the presentation.
    void startGame();
    /// The pieces on the board as JSON text.
    std::string serializeTable() const { return fruitSpawn.serializeTable(); }

private:
    VevidOrare3Core(const ExtendedLevelInfo& level, std::uint64_t seed);
};

} // namespace zovav
