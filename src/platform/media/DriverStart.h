#pragma once

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace zovav {

/// Marks a scope in which the system's OpenGL driver starts. Drivers never free their start-up tables, and are
/// unloaded before a leak report could name them, so the leak checker overlooks what is allocated here.
#ifdef __SANITIZE_ADDRESS__
using DriverStart = __lsan::ScopedDisabler;
#else
struct DriverStart {};
#endif

} // namespace zovav
