#pragma once

namespace zovav {

class Build;

/// content/sounds/*.sounds become sounds/NAME.wav, and content/music/NAME.abc becomes music/NAME.ogg.
/// Offers the names as "sound" and "music".
void buildSounds(Build& build);

} // namespace zovav
