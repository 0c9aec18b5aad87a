#pragma once

#include "match3/presentation/BasicAnimationExtension.h"

namespace zovav {

class KindFeature;

/// The plug-ins that show a kind of blocker or special piece.
AnimationExtensions getKindAnimations(const KindFeature& kind);

/// Lets templates describe the kinds' assets.
void registerKindPrefabs();

} // namespace zovav
