/*
 * Plays seeded games and remembers how each ended and after how many moves, so that rates for
 * smaller move limits can be read off later without playing again.
 */
#include "solving/Trial.h"

#include <algorithm>

#include "framework/util/Random.h"
#include "match3/solver/HeadlessGame.h"
#include "match3/solver/PersonPlayer.h"
#include "match3/solver/SolverAlgorithm.h"
#include "match3/solver/SolverStrategy.h"

namespace zovav::levels {

namespace {

/// The person's own chance, apart from the board's.
constexpr std::uint64_t kPersonSeed = 0x7e750a5e;

} // namespace

// The series fills the bits from 32 up, the level those from 16, and the game's index is added
// below: series 1, level 3 starts at 0x100030000. That leaves a level 65,536 games before it runs
// into the next level's seeds.
Trial::Trial(const JSONObject& level, Series series, Player player)
    : level_(prepareLevel(level, level.getInt("level"))),
      firstSeed_(std::uint64_t{series} << 32 | static_cast<std::uint64_t>(level_.levelInfo->levelId) << 16),
      player_(player) {}

void Trial::playUpTo(int count) {
    while (games() < count) {
        games_.push_back(play(firstSeed_ + games_.size()));
    }
}

Trial::Game Trial::play(std::uint64_t seed) const {
    using enum HeadlessGame::Outcome;
    // Shared by all trials on all threads, so choosing a move must not change the player.
    static const SolverAlgorithm solver(std::make_shared<BasicStrategy>());
    static const PersonPlayer person;

    HeadlessGame game(level_, seed);
    Random chance(seed ^ kPersonSeed);
    int moves = 0;
    for (; game.outcome() == Playing && moves < level_.levelInfo->moves; ++moves) {
        const std::optional<GameMove> move =
            player_ == Player::Person ? person.getNextMove(game.core(), chance) : solver.getNextMove(game.core());
        if (!move) {
            return {.moves = moves, .isDead = true};
        }
        game.tap(move->clickPoint);
    }
    // A game that merely runs out of moves is neither won nor dead.
    return {moves, game.outcome() == Win, game.outcome() == NoMoves};
}

double Trial::share(bool Game::*outcome, int moves) const {
    // A game won in 18 moves counts for a limit of 20 but not for 17. Limits above the level's own
    // moves tell nothing new, as play stops there.
    const auto count =
        std::ranges::count_if(games_, [&](const Game& game) { return game.*outcome && game.moves <= moves; });
    // Without games the rate is 0, not a division by zero.
    return 100.0 * static_cast<double>(count) / std::max(games(), 1);
}

double Trial::winRate(int moves) const {
    return share(&Game::isWon, moves);
}

double Trial::deadRate(int moves) const {
    return share(&Game::isDead, moves);
}

} // namespace zovav::levels
