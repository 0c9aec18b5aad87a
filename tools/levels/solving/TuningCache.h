#pragma once

#include <filesystem>
#include <fstream>
#include <mutex>
#include <unordered_map>

#include "solving/Tuner.h"

namespace zovav::levels {

/// Remembers in a file what `tune` found, so that after a small change to the designs only new levels are played.
/// It cannot tell when the rules or the solver have changed. Thread-safe.
class TuningCache {
public:
    /// An empty path remembers nothing between runs.
    explicit TuningCache(const std::filesystem::path& file);

    Fit tune(Blueprint& level, int fewest, int most);

private:
    struct Finding {
        Fit fit;
        int moves;
    };

    std::mutex mutex_;
    std::unordered_map<std::size_t, Finding> findings_;
    std::ofstream file_;
};

} // namespace zovav::levels
