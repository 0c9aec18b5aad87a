#pragma once

#include <string>
#include <vector>

#include "model/Blueprint.h"

namespace zovav::levels {

/// The faults of every level, or if there are none, what makes the whole campaign repetitive or badly paced.
std::vector<std::string> findCampaignFaults(const std::vector<Blueprint>& levels);

} // namespace zovav::levels
