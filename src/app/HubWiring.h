#pragma once

namespace zovav {

/// Gives the hub the launch steps, buttons and routes of the other folders.
void connectHub();

} // namespace zovav
