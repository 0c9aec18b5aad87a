#pragma once

namespace zovav {

/// Lets templates use the map's classes.
void registerWorldClasses();

} // namespace zovav
