#pragma once

namespace zovav {

class Build;

/// Turns each folder of content/art into atlas pages, lists them all in sprites.json and offers the "sprite" names.
void buildArt(Build& build);

} // namespace zovav
