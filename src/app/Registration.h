#pragma once

namespace zovav {

/// Lets templates name the classes of every folder.
void registerClasses();

} // namespace zovav
