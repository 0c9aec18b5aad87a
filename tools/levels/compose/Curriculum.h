#pragma once

#include <cstdint>
#include <vector>

#include "model/Blueprint.h"

namespace zovav::levels {

/// What one composed level must be about.
struct Brief {
    int number = 0;
    const Kind* lead = nullptr;
    /// If not empty, the motif should show one of these symbols: portals or spawns.
    std::string_view symbols;
    /// Follows an introduction, and so stays simple.
    bool isPractice = false;
};

/// A brief for every level that is not drawn by hand: new kinds are practised, and old ones take turns.
std::vector<Brief> planCurriculum(const std::vector<Blueprint>& drawn, std::uint64_t seed);

} // namespace zovav::levels
