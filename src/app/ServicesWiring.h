#pragma once

namespace zovav {

/// Gives adverts, pushes and promotion their places in the hub and on other screens.
void connectServices();

} // namespace zovav
