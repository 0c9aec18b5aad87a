#pragma once

namespace zovav {

/// Gives adverts, pushes, promotion and web pictures their places in the hub and on other screens.
void connectServices();

} // namespace zovav
