#pragma once

namespace zovav {

/// Fills every slot through which a folder reaches one above it. Once a launch, before anything loads.
void connectFolders();

} // namespace zovav
