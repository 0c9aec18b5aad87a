#pragma once

namespace zovav {

/// Lets templates use the level's screens and their parts.
void registerLevelClasses();

} // namespace zovav
