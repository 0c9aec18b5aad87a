#pragma once

namespace zovav {

/// Lets templates use this folder's components.
void registerServicesClasses();

} // namespace zovav
