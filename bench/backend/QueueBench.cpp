/*
 * Measures what 10,000 queued offline actions cost, both when one more is added and when a start
 * replays them all. Each benchmark first builds a LongSave, which fills a save in a temporary
 * folder and resets the process state, and then calls startOffline to open that save again. The
 * LongSave must outlive those starts, since its destructor deletes the folder. Frames are run by
 * hand, in runFramesUntil, until the awaited step is done.
 */
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "backend/actions/ApiPendingActions.h"
#include "backend/actions/PlayerActions.h"
#include "backend/client/Api.h"
#include "backend/client/ApiUserId.h"
#include "backend/facades/ApiLevel.h"
#include "framework/core/EachSecond.h"
#include "framework/core/Threads.h"
#include "framework/storage/SecuredKeyValue.h"
#include "platform/Environment.h"

namespace zovav {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kQueuedActions = 10'000;
constexpr int kLevels = 1560;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void runFramesUntil(const std::function<bool()>& done) {
    while (!done()) {
        SeparateThread::waitUntilIdle();
        EachSecond::Instance().beginFrame(0);
        EachSecond::Instance().step();
    }
}

/// An offline start, from opening the save to having the player.
void startOffline() {
    SecuredKeyValue::init(ApiUserId::getUserDeviceId());
    startRoutine(nullptr, ApiPendingActions::Instance().init({}));
    runFramesUntil([] { return ApiPendingActions::Instance().isLoaded(); });
    bool ready = false;
    // The callback refers to the local `ready`, which stays alive because the loop below returns
    // only once it is set.
    Api::Instance().authenticateOffline([&] { ready = true; });
    runFramesUntil([&] { return ready; });
}

/// The save of a player who has passed every level without ever being online.
class LongSave {
public:
    LongSave() : previousSink_(Log::setSink([](Log::Level, std::string_view) {})) {
        std::string folder = std::filesystem::temp_directory_path() / "zovav-bench-XXXXXX";
        // mkdtemp replaces the X's in place, so from here on `folder` holds the real name.
        if (!mkdtemp(folder.data())) {
            throw std::runtime_error("Cannot create " + folder);
        }
        environment().dataDir = folder;
        startOffline();
        for (int level = 1; level <= kLevels; ++level) {
            ApiLevel::setLevelScore(level, 120);
        }
        ApiPendingActions& queue = ApiPendingActions::Instance();
        // The levels already count as one action each, so this adds 10,000 - 1,560 = 8,440 more.
        for (int count = kLevels; count < kQueuedActions; ++count) {
            queue.addMultipleActions(UseCoinsAction(1));
        }
        queue.saveMultipleActions();
        resetProcessState();
    }

    ~LongSave() {
        resetProcessState();
        std::filesystem::remove_all(environment().dataDir);
        Log::setSink(previousSink_);
    }

private:
    Log::Sink previousSink_;
};

void oneMoreAction(benchmark::State& state) {
    const LongSave save;
    startOffline();
    double total = 0;
    for (auto _ : state) {
        // Only the call itself is timed, not the sleep after it.
        const auto start = Clock::now();
        ApiPendingActions::Instance().addAction(UseCoinsAction(1));
        total += millisecondsSince(start);
        // Spread over seconds, so that some actions meet the saving thread at its work.
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    state.counters["action_ms_at_10000"] = total / static_cast<double>(state.iterations());
}
BENCHMARK(oneMoreAction)->Iterations(200);

void replayAtStart(benchmark::State& state) {
    const LongSave save;
    double total = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        startOffline();
        total += millisecondsSince(start);
        // 1,560 levels at 120 coins, less 8,440 coins spent one at a time: 187,200 - 8,440 =
        // 178,760.
        if (Api::Instance().currentPlayer().coins != kLevels * 120 - (kQueuedActions - kLevels)) {
            state.SkipWithError("The replay gave another player");
            return;
        }
        // Untimed, and needed so that the next iteration starts from the save again.
        resetProcessState();
    }
    state.counters["replay_ms_at_10000"] = total / static_cast<double>(state.iterations());
}
BENCHMARK(replayAtStart)->Iterations(20);

} // namespace
} // namespace zovav
