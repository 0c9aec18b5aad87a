#pragma once

namespace zovav {

class Build;

/// content/clips/ → stored armatures. Offers the names "clip", as "armature" and "armature:clip".
void buildClips(Build& build);

} // namespace zovav
