#pragma once

#include <cstdint>
#include <vector>

#include "match3/engine/level/LevelInfo.h"

namespace zovav::levels {

/// Games of different series never share a seed, so a level is not judged by the games that tuned it.
using Series = std::uint32_t;
constexpr Series kTuningSeries = 0;
constexpr Series kProofSeries = 1;
constexpr Series kFirstFreshSeries = 2;

/// The solver's games on one level, without boosters or assistance. It ignores the moves left, so one trial also
/// tells how the level would go with fewer.
class Trial {
public:
    Trial(const JSONObject& level, Series series);

    /// Plays on until there have been `count` games.
    void playUpTo(int count);

    int games() const { return static_cast<int>(games_.size()); }
    /// In percent, had there been only `moves` moves.
    double winRate(int moves) const;
    /// The percentage of games that ended on a board with no move.
    double deadRate(int moves) const;

private:
    struct Game {
        int moves;
        bool isWon;
        bool isDead;
    };

    Game play(std::uint64_t seed) const;
    double share(bool Game::*outcome, int moves) const;

    ExtendedLevelInfo level_;
    std::uint64_t firstSeed_;
    std::vector<Game> games_;
};

} // namespace zovav::levels
