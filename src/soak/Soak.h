#pragma once

#include "soak/Round.h"

namespace zovav {

/// Runs rounds side by side, each in a process of its own, and reports what they did and what failed.
struct Soak {
    /// What a round's process prints when it has passed, for `run` to add up.
    static void printTally(const Tally& tally);

    /// False when a round failed.
    bool run() const;

    /// No round is begun after this time; those under way are finished.
    double minutes = 1;
    int jobs = 1;
    /// The rounds take this seed and the ones after it.
    std::uint64_t firstSeed = 0;
    /// Only rounds of these kinds; all when empty.
    std::vector<std::string> kinds;
    std::filesystem::path reportFile;
};

} // namespace zovav
