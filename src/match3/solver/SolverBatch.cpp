/*
 * Spreads the runs of many levels over worker threads while the calling thread waits for the
 * levels in order and reports them. Workers draw run numbers from one atomic counter, play without
 * a lock and record each result under the mutex. An exception in a worker is stored and thrown
 * again on the calling thread.
 */
#include "match3/solver/SolverBatch.h"

#include "framework/util/Random.h"
#include "match3/solver/ConsoleSolver.h"
#include "match3/solver/SolverStrategy.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace zovav {

namespace {

constexpr std::chrono::milliseconds kProgressInterval{200};

/// What the workers share. They take runs one at a time, in order, so levels finish roughly in order too.
class Workshop {
public:
    Workshop(const SolverBatch& batch, std::span<const ExtendedLevelInfo> levels)
        : batch_(batch), runsInAll_(std::ssize(levels) * batch.runs) {
        // Both lists are complete before any worker starts, so the references that workers take
        // into them stay valid.
        for (const ExtendedLevelInfo& level : levels) {
            solvers_.emplace_back(level, level.levelInfo->moves);
            tallies_.push_back({level.levelInfo->levelId, level.levelInfo->moves});
        }
    }

    void work(const std::stop_token& stop) {
        try {
            // The counter hands out each number once. With 20 runs a level, number 25 is run 5 of
            // the level at index 1. A stop request takes effect between games.
            for (std::int64_t run = nextRun_++; run < runsInAll_ && !stop.stop_requested(); run = nextRun_++) {
                play(run / batch_.runs, static_cast<int>(run % batch_.runs));
            }
        } catch (...) {
            const std::lock_guard lock(mutex_);
            failure_ = std::current_exception();
            levelDone_.notify_one();
        }
    }

    LevelWins awaitLevel(std::size_t index) {
        std::unique_lock lock(mutex_);
        // A wake-up may be for another level, so the condition is checked again. The callback runs
        // with the mutex held, and workers cannot record results until it returns.
        while (!failure_ && tallies_[index].runs < batch_.runs) {
            if (levelDone_.wait_until(lock, nextProgress_) == std::cv_status::timeout) {
                nextProgress_ = std::chrono::steady_clock::now() + kProgressInterval;
                if (batch_.onProgress) {
                    batch_.onProgress(runsDone_, runsInAll_);
                }
            }
        }
        if (failure_) {
            std::rethrow_exception(failure_);
        }
        return tallies_[index];
    }

private:
    void play(std::size_t index, int run) {
        LevelWins& tally = tallies_[index];
        const bool isWin = solvers_[index].solve(algorithm_, batch_.seedOfRun(tally.level, run)).isWin();

        // Only the counting is locked; holding the mutex during the game would make the workers
        // play one at a time.
        const std::lock_guard lock(mutex_);
        ++runsDone_;
        tally.wins += isWin ? 1 : 0;
        if (++tally.runs == batch_.runs) {
            levelDone_.notify_one();
        }
    }

    const SolverBatch& batch_;
    const std::int64_t runsInAll_;
    const SolverAlgorithm algorithm_{std::make_shared<BasicStrategy>()};
    std::vector<ConsoleSolver> solvers_;
    std::atomic<std::int64_t> nextRun_ = 0;

    std::mutex mutex_;
    std::condition_variable levelDone_;
    std::vector<LevelWins> tallies_;
    std::int64_t runsDone_ = 0;
    std::exception_ptr failure_;
    // Starts at the clock's epoch, so the first wait normally times out at once and shows progress
    // without delay.
    std::chrono::steady_clock::time_point nextProgress_;
};

} // namespace

void SolverBatch::solve(std::span<const ExtendedLevelInfo> levels) const {
    Workshop workshop(*this, levels);
    // Declared after the workshop so that, even on an exception, the threads are stopped and
    // joined before the state they use is destroyed.
    std::vector<std::jthread> workers;
    workers.reserve(jobs);
    for (int i = 0; i < jobs; ++i) {
        workers.emplace_back([&workshop](const std::stop_token& stop) { workshop.work(stop); });
    }
    for (std::size_t i = 0; i < levels.size(); ++i) {
        // Called without a test, so unlike onProgress this callback must be set.
        onLevelSolved(workshop.awaitLevel(i));
    }
}

// Depends on the level's id and not on its place in the list or the thread, so a level gets the
// same games alone or among others. Mixing in two stages matters: with a plain sum, run 1 of level
// 7 and run 0 of level 8 would share a seed.
std::uint64_t SolverBatch::seedOfRun(int levelId, int run) const {
    const std::uint64_t levelSeed = Random(Random(seed).next() + levelId).next();
    return Random(levelSeed + run).next();
}

} // namespace zovav
