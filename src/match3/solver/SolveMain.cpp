/*
 * Solves many levels on several threads and prints one JSON line for each, with its moves, runs
 * and wins. The options fill a SolverBatch, the levels come from the game or from a file, and the
 * batch reports back through two callbacks. Results go to standard output and the progress bar to
 * standard error, so the output can be piped while the bar stays visible.
 */
#include "match3/solver/LevelFiles.h"
#include "match3/solver/SolverBatch.h"
#include "platform/Environment.h"
#include "platform/Log.h"

#include <cstdio>
#include <thread>
#include <unistd.h>

#include <CLI/CLI.hpp>

namespace zovav {

namespace {

constexpr int kBarWidth = 40;
constexpr int kMaxJobs = 256;

/// A one-line progress bar on standard error, if that is a terminal.
class ProgressBar {
public:
    // Also runs when solving throws, so an error message does not start behind a half-drawn bar.
    ~ProgressBar() { clear(); }

    void show(std::int64_t done, std::int64_t total) const {
        if (isTerminal_) {
            // Multiplying first keeps the integer division from giving 0 until the end: 30 of 120
            // runs gives 30 * 40 / 120 = 10 signs. The total must not be 0.
            const std::string filled(done * kBarWidth / total, '#');
            fmt::print(stderr, "\r[{:{}}] {}/{} runs", filled, kBarWidth, done, total);
        }
    }

    void clear() const {
        if (isTerminal_) {
            std::fputs("\r\033[K", stderr);
        }
    }

private:
    bool isTerminal_ = isatty(STDERR_FILENO) != 0;
};

// Takes its own copy of the batch to set the callbacks. They refer to the bar, which lives until
// solve has returned.
void solveAndPrint(SolverBatch batch, std::span<const ExtendedLevelInfo> levels) {
    const ProgressBar bar;
    batch.onProgress = [&](std::int64_t done, std::int64_t total) { bar.show(done, total); };
    batch.onLevelSolved = [&](const LevelWins& result) {
        JSONObject line;
        line.set("level", result.level).set("moves", result.moves).set("runs", result.runs).set("wins", result.wins);
        // Both streams may share one terminal, so the bar has to go before the result is printed.
        bar.clear();
        fmt::print("{}\n", line.ToString());
        std::fflush(stdout);
    };
    batch.solve(levels);
}

int run(int argc, char** argv) {
    // hardware_concurrency may return 0 when the count is unknown; the clamp makes that 1 thread.
    SolverBatch batch{.runs = 20, .jobs = std::clamp<int>(std::thread::hardware_concurrency(), 1, kMaxJobs)};
    std::string levelNumbers;
    std::string levelFile;

    CLI::App options("Plays levels with the solver and prints how often it wins within their moves.", "zovav-solve");
    // Exactly one source must be given, so an empty levelFile below means that --levels was used.
    CLI::App* source = options.add_option_group("Levels")->require_option(1);
    source->add_option("--levels", levelNumbers, "Levels of the game, as in 7, 1-1560 or 3,20-25");
    source->add_option("file", levelFile, "A file with one level, one level a line, or a collection");
    options.add_option("--runs", batch.runs, "Games for each level")->check(CLI::PositiveNumber)->capture_default_str();
    options.add_option("--seed", batch.seed, "The same seed gives the same output")->capture_default_str();
    options.add_option("--jobs", batch.jobs, "Threads")->check(CLI::Range(1, kMaxJobs))->capture_default_str();
    CLI11_PARSE(options, argc, argv);

    // Keeps the notes that every game logs off the terminal.
    environment().debugBuild = false;
    const bool succeeded = guarded([&] {
        // Loading happens inside the guard too, so a bad level list ends in the failure status.
        // The loaded list is a temporary that lives until solveAndPrint returns, which keeps the
        // span valid.
        solveAndPrint(batch, levelFile.empty() ? loadShippedLevels(parseLevelNumbers(levelNumbers))
                                               : loadLevelFile(levelFile));
    });
    return succeeded ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace

} // namespace zovav

// NOLINTNEXTLINE(bugprone-exception-escape): one that escapes ends the program with its message
int main(int argc, char** argv) {
    return zovav::run(argc, argv);
}
