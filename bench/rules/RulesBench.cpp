/*
 * Measures how fast the match-3 rules and the level solver run, with no window, on levels that
 * differ only in their blocker mix. Both benchmarks build the levels before their timed loops, so
 * parsing stays out of the figures. One plays random moves and reports moves per second; the other
 * solves whole games and reports games per second, once for each search mode.
 */
#include "match3/solver/ConsoleSolver.h"
#include "match3/solver/HeadlessGame.h"
#include "match3/solver/SolverStrategy.h"

#include <benchmark/benchmark.h>

namespace zovav {
namespace {

/// The blockers of the 9 x 9 levels that are measured.
constexpr std::string_view kBlockerMixes[] = {
    R"("fruits": ["Red", "Green", "Blue", "Yellow"],
       "jelly": [[[2,2],2],[[3,2],2],[[4,2],2],[[5,2],2],[[6,2],2],[[2,3],1],[[4,3],1],[[6,3],1],[[4,6],2]],
       "beton": [[[0,0],3],[[1,0],2],[[2,0],2],[[3,0],1],[[5,0],1],[[6,0],2],[[7,0],2],[[8,0],3]],
       "grate": [[[1,5],1],[[7,5],1]], "chocolate": [[[4,0],1]])",
    R"("fruits": ["Red", "Green", "Blue", "Yellow", "Violet"],
       "multiCake": [[[[0,0],[1,0],[0,1],[1,1]],4]], "colorBottles4": [[[[7,0],[8,0],[7,1],[8,1]],1]],
       "cellCover": [[[3,3],1],[[4,3],1],[[5,3],1]], "redBeton": [[[3,0],1]], "hiddenAnimal": [[[5,0],2]],
       "collect1": {"probability": 0.4, "on_start": true},
       "predefinedFruits": [[[2,6],["Special","Shell","Shell3"]],[[6,6],["Special","Diamond","Diamond2"]]])",
    R"("fruits": ["Red", "Green", "Blue", "Orange"],
       "moveDown1": {"max_on_table": 2, "on_start": 2},
       "moveDownLayer": [[[2,0],1],[[3,0],1],[[4,0],1],[[5,0],1],[[6,0],1]],
       "portals": [[[0,0],[8,3]]], "rockBeton": [[[8,4],2],[[1,1],1],[[7,1],1]],
       "catTree": [[[3,2],2],[[4,2],2],[[5,2],2]], "jellyCreator": [[[1,0],1]])",
};

/// The first aim is out of reach, so that every game lasts all of its 25 moves.
std::vector<ExtendedLevelInfo> makeLevels() {
    const std::string row = "[1,1,1,1,1,1,1,1,1]";
    std::vector<ExtendedLevelInfo> levels;
    for (std::string_view blockers : kBlockerMixes) {
        // Doubled braces come out as single ones, {0} repeats the row nine times to match the
        // size, and {1} takes the mix. A mix is therefore a bare list of members, without outer
        // braces or a trailing comma, and its own braces stay single because fmt does not parse
        // arguments.
        const std::string text = fmt::format(
            R"({{"score": [50,100,150], "moves": 25, "size": [9,9], "table": [{0},{0},{0},{0},{0},{0},{0},{0},{0}],
                "tasks": {{"maxActive": 3, "list": [{{"task": "AimFruits", "taskTag": "Red", "quantity": 9999}},
                           {{"task": "Jelly", "quantity": 9}}, {{"task": "MoveDown1", "quantity": 4}}]}}, {1}}})",
            row, blockers);
        levels.push_back(prepareLevel(LevelInfo::parseJSON(1, text)));
    }
    return levels;
}

/// Random whole moves with their plans. Making the games is part of the time.
void playMoves(benchmark::State& state) {
    const std::vector<ExtendedLevelInfo> levels = makeLevels();
    // One generator gives both the game seeds and the move picks, so an extra draw anywhere shifts
    // all that follows.
    Random random(1);
    double moves = 0;
    for (auto _ : state) {
        for (const ExtendedLevelInfo& level : levels) {
            HeadlessGame game(level, random.next());
            while (game.outcome() == HeadlessGame::Outcome::Playing) {
                // The moves are asked for anew on each pass, since the last tap may have changed
                // the board.
                game.tap(random.pick(game.core().findMoves.moves()).clickPoint);
                ++moves;
            }
        }
    }
    // kIsRate divides the total by the measured time: three games of 25 moves in 0.01 s would show
    // as 7500.
    state.counters["rules_moves_per_s"] = benchmark::Counter(moves, benchmark::Counter::kIsRate);
}
BENCHMARK(playMoves);

void solveGames(benchmark::State& state, SolverAlgorithm::Search search, const char* figure) {
    std::vector<ConsoleSolver> solvers;
    for (const ExtendedLevelInfo& level : makeLevels()) {
        solvers.emplace_back(level, level.levelInfo->moves);
    }
    const SolverAlgorithm algorithm(std::make_shared<BasicStrategy>(), search);
    std::uint64_t games = 0;
    for (auto _ : state) {
        for (const ConsoleSolver& solver : solvers) {
            // The running count is also the number handed to solve: 0, 1, 2 on the first pass, 3,
            // 4, 5 on the second. Both search modes start from 0 and so get the same sequence.
            // DoNotOptimize keeps the compiler from dropping the unused result.
            benchmark::DoNotOptimize(solver.solve(algorithm, games++));
        }
    }
    state.counters[figure] = benchmark::Counter(static_cast<double>(games), benchmark::Counter::kIsRate);
}
BENCHMARK_CAPTURE(solveGames, everyCandidate, SolverAlgorithm::Search::EveryCandidate, "solver_games_per_s");
BENCHMARK_CAPTURE(solveGames, distinctOutcomes, SolverAlgorithm::Search::DistinctOutcomes,
                  "solver_distinct_games_per_s");

} // namespace
} // namespace zovav
