#pragma once

#include "framework/core/Callbacks.h"
#include "shell/skeletal/SkeletalClip.h"

namespace zovav {

/// Plays skeletal clips. A clip that cannot be played calls its callback at once.
class ISkeletalRenderer {
public:
    virtual ~ISkeletalRenderer() = default;

    virtual void lazyPlayClipMultipleTimes(const SkeletalClip& clip, int times, CallbackVoid callback = nullptr) = 0;
    /// Plays again and again, until another request replaces it.
    virtual void lazyPlayInfiniteClip(const SkeletalClip& clip) = 0;
    virtual void setTimeScale(float scale) = 0;
    virtual const SkeletalClip& clip() const = 0;
    virtual void lazyPlay(const SkeletalClip& clip, CallbackVoid callback = nullptr) = 0;
};

} // namespace zovav
