#include <algorithm>
#include <chrono>
#include <thread>

#include <benchmark/benchmark.h>

#include "soak/ChildProcess.h"
#include "support/PreparedSave.h"

namespace zovav {
namespace {

namespace fs = std::filesystem;

constexpr int kLaunches = 7;

/// Launches the real game on a fresh copy of `save`, and times it from outside.
double secondsToHub(const fs::path& save) {
    const fs::path copy = save.parent_path() / "launched";
    fs::remove_all(copy);
    fs::copy(save, copy, fs::copy_options::recursive);

    const auto start = std::chrono::steady_clock::now();
    // The user's own settings could name a server.
    ChildProcess game({"zovav", "--quit-at-hub", "--data-dir", copy}, save.parent_path() / "output",
                      {"XDG_CONFIG_HOME=" + save.parent_path().string()});
    for (bool hadEnded = false; game.output().find("The hub is open") == std::string::npos;) {
        if (std::exchange(hadEnded, game.hasEnded())) {
            throw std::runtime_error("The game ended before its hub opened:\n" + game.output());
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

void startToHub(benchmark::State& state) {
    const fs::path folder = fs::temp_directory_path() / fmt::format("zovav-startup-{}", getpid());
    fs::create_directories(folder);
    // A first launch plays the opening story and level 1 before the hub, so the newest player who starts on the hub
    // is one who has just won level 1.
    prepareSave(folder / "new", "profile consenting\npass-levels 1");
    prepareSave(folder / "veteran", "profile regular\npass-levels 1559\nwait 3");

    std::vector<double> newPlayer;
    std::vector<double> veteran;
    // The two take turns, so that a busy machine slows both alike.
    for ([[maybe_unused]] auto iteration : state) {
        newPlayer.push_back(secondsToHub(folder / "new"));
        veteran.push_back(secondsToHub(folder / "veteran"));
    }
    state.counters["start_to_hub_s"] = median(newPlayer);
    state.counters["veteran_start_ratio"] = median(veteran) / median(newPlayer);
    fs::remove_all(folder);
}

BENCHMARK(startToHub)->Iterations(kLaunches)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zovav
