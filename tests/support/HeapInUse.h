#pragma once

#include <cstddef>

namespace zovav {

/// The bytes that the process has allocated and not freed, the driver's textures among them.
std::size_t heapInUse();

} // namespace zovav
