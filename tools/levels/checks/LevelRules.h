#pragma once

#include <functional>
#include <string>
#include <vector>

#include "model/Blueprint.h"

namespace zovav::levels {

/// Every reason why the level may not ship, each as "Level N: reason".
std::vector<std::string> findFaults(const Blueprint& level);

/// The cells that pass the test, sorted into areas whose cells touch.
std::vector<std::vector<Point>> findAreas(const Blueprint& level, const std::function<bool(Point)>& test);

} // namespace zovav::levels
