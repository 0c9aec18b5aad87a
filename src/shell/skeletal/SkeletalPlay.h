#pragma once

#include "shell/skeletal/SkeletalClip.h"
#include "stage/skeletal/Armature.h"

namespace zovav {

/// One run through a clip, after its pause. A batch is several widgets holding the same play: whichever is updated
/// first in a frame advances it, so none of them depends on another staying alive or visible.
class SkeletalPlay {
public:
    /// The clip must name an animation that exists.
    SkeletalPlay(const SkeletalClip& clip, float timeScale);

    /// Does nothing when it has already been advanced, or was made, in this frame.
    void advance(float seconds);
    /// Holds the pose of that moment.
    void stopAt(float time);
    bool hasEnded() const { return ended_; }

    float timeScale() const { return timeScale_; }
    void setTimeScale(float scale) { timeScale_ = scale; }

    Armature& armature() { return armature_; }
    glm::vec2 canvas() const { return canvas_; }

private:
    Armature armature_;
    const AnimationData* animation_;
    glm::vec2 canvas_;
    float timeScale_;
    float remainingPause_;
    float time_ = 0;
    std::int64_t advancedInFrame_;
    bool ended_ = false;
};

} // namespace zovav
