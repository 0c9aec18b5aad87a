/*
 * Creates board sprites under any node and plays clips on them; the clip and picture variants rely
 * on the implicit conversions to FeatureSprite.
 */
#include "match3/presentation/sprites/AnimationUtils.h"

#include "shell/skeletal/UISkeletal.h"

namespace zovav::AnimationUtils {

TableObject createBasicOptimized(const FeatureSprite& look, Node& parent, int depth) {
    TableSprite& sprite = TableSprite::create(parent, look, depth);
    return {sprite.node(), sprite};
}

TableObject createAnimationObjectOptimized(const SkeletalClip& clip, Node& parent, int depth) {
    return createBasicOptimized(clip, parent, depth);
}

TableObject createSpriteObjectOptimized(const Sprite* picture, Node& parent, int depth) {
    return createBasicOptimized(picture, parent, depth);
}

// The callback may run before this returns, when the clip is invalid or the mode is None, so
// whatever it needs must be ready before the call. A loop drops it.
void playAnimationForSprite(TableSprite& sprite, const SkeletalClip& clip, AnimationMode mode, CallbackVoid callback) {
    if (!clip.isValid() || mode == AnimationMode::None) {
        callIfSet(callback);
    } else if (mode == AnimationMode::PlayClipOnce) {
        sprite.getSkeletalRenderer().lazyPlay(clip, std::move(callback));
    } else {
        sprite.getSkeletalRenderer().lazyPlayInfiniteClip(clip);
    }
}

void playAnimation(TableSprite& sprite, float x, float y, float width, float height, AnimationMode mode,
                   const SkeletalClip& clip, CallbackVoid callback) {
    // Size and place come first, because a callback that runs at once may change or remove the
    // sprite.
    sprite.setSize(width, height);
    sprite.node().setPosition({x, y});
    playAnimationForSprite(sprite, clip, mode, std::move(callback));
}

} // namespace zovav::AnimationUtils
