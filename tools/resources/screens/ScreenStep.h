#pragma once

namespace zovav {

class Build;

/// Checks the templates of content/screens/ against the sprites, clips and sounds built before, and copies them.
void buildScreens(Build& build);

} // namespace zovav
