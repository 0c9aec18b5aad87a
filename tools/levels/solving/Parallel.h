#pragma once

#include <cstddef>
#include <functional>

namespace zovav::levels {

/// Calls `work` with every index below `count` on `jobs` threads. The first failure ends the work and is rethrown.
void inParallel(std::size_t count, int jobs, const std::function<void(std::size_t)>& work);

} // namespace zovav::levels
