#pragma once

namespace zovav {

/// Lets templates use the hub's classes.
void registerHubClasses();

} // namespace zovav
