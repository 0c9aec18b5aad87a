#pragma once

namespace zovav {

/// Lets templates use the store's pop-ups and widgets.
void registerStoreClasses();

} // namespace zovav
