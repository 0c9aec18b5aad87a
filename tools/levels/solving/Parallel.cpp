/*
 * Threads draw the next index from a shared counter, so a slow item holds up only its own thread.
 */
#include "solving/Parallel.h"

#include <atomic>
#include <future>
#include <vector>

namespace zovav::levels {

void inParallel(std::size_t count, int jobs, const std::function<void(std::size_t)>& work) {
    std::atomic<std::size_t> next = 0;
    const auto takeTurns = [&] {
        try {
            for (std::size_t index = next++; index < count; index = next++) {
                work(index);
            }
        } catch (...) {
            // Pushes the counter to the end, so the other threads finish their current item and
            // take no more.
            next = count;
            throw;
        }
    };
    std::vector<std::future<void>> workers;
    workers.reserve(jobs);
    for (int job = 0; job < jobs; ++job) {
        workers.push_back(std::async(std::launch::async, takeTurns));
    }
    for (std::future<void>& worker : workers) {
        // Rethrows a worker's failure. The remaining futures then wait for their threads as they
        // are destroyed, before the counter goes.
        worker.get();
    }
}

} // namespace zovav::levels
