#pragma once

namespace zovav {

/// Makes every folder's classes known before anything loads. The order in which managers start is in
/// startup/ManagerLoading.cpp, and the kinds of pending action are in ActionKinds.cpp.
void registerFolders();

} // namespace zovav
