#pragma once

namespace zovav {

class Build;

/// Draws the sprite ui/app-icon as icon.png, with the straight colours that desktops expect.
void buildIcon(Build& build);

} // namespace zovav
