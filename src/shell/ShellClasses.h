#pragma once

namespace zovav {

/// Lets templates use the shell's components. Called once for each start of the game.
void registerShellClasses();

} // namespace zovav
