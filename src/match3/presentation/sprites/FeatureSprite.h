#pragma once

#include <utility>

#include "shell/skeletal/SkeletalClip.h"

namespace zovav {

struct Sprite;

/// What a board sprite shows: a flat picture, or a clip that may have a picture as its still. By default nothing.
struct FeatureSprite {
    enum class Type { Sprite = 0, SkeletalAnimation = 1 };

    const Sprite* sprite = nullptr;
    SkeletalClip skeletalAnimation;
    Type type = Type::Sprite;

    FeatureSprite() = default;
    FeatureSprite(const Sprite* picture) : sprite(picture) {}
    FeatureSprite(SkeletalClip clip, const Sprite* still = nullptr)
        : sprite(still), skeletalAnimation(std::move(clip)), type(Type::SkeletalAnimation) {}

    /// The clip if it is valid, else the picture.
    static FeatureSprite clipOrPicture(const SkeletalClip& clip, const Sprite* picture) {
        return clip.isValid() ? FeatureSprite(clip, picture) : FeatureSprite(picture);
    }

    bool isSkeletal() const { return type == Type::SkeletalAnimation; }
    bool operator==(const FeatureSprite&) const = default;
};

} // namespace zovav
