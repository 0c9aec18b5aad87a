#pragma once

#include "match3/presentation/sprites/TableSprite.h"

namespace zovav {

enum class AnimationMode { None = 0, PlayClipOnce = 1, PlayClipInfinite = 2 };

/// A new board sprite and the node by which it is tweened.
struct TableObject {
    Node& node;
    TableSprite& sprite;
};

/// Board sprites for screens that have no board: flying coins, stars and rewards.
namespace AnimationUtils {

TableObject createBasicOptimized(const FeatureSprite& look, Node& parent, int depth);
TableObject createAnimationObjectOptimized(const SkeletalClip& clip, Node& parent, int depth);
TableObject createSpriteObjectOptimized(const Sprite* picture, Node& parent, int depth);

/// The callback comes at the end of a single play, never for a loop, and at once if nothing is played.
void playAnimationForSprite(TableSprite& sprite, const SkeletalClip& clip, AnimationMode mode,
                            CallbackVoid callback = nullptr);

/// Places and sizes the sprite, then plays the clip.
void playAnimation(TableSprite& sprite, float x, float y, float width, float height, AnimationMode mode,
                   const SkeletalClip& clip, CallbackVoid callback = nullptr);

} // namespace AnimationUtils

} // namespace zovav
