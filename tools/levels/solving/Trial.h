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

/// Who plays: the solver, which simulates every move, or a person, who judges moves by the board as it looks.
enum class Player { Solver, Person };

/// The games of one player on one level, without boosters or assistance. It ignores the moves left, so one trial also
/// tells how the level would go with fewer. Both players meet the same boards on the same series.
class Trial {
public:
    Trial(const JSONObject& level, Series series, Player player = Player::Solver);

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
    Player player_;
    std::vector<Game> games_;
};

} // namespace zovav::levels
