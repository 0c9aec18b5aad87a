#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "model/Blueprint.h"

namespace zovav::levels {

class TuningCache;

/// Every level, drawn or composed, tuned and in order. The result depends on the designs, the seed and the rules of
/// the game, and not on `jobs`.
std::vector<Blueprint> makeCampaign(const std::filesystem::path& designs, std::uint64_t seed, TuningCache& tuner,
                                    int jobs);

/// Throws the faults, a line each, if there are any.
void refuse(const std::vector<std::string>& faults);

} // namespace zovav::levels
