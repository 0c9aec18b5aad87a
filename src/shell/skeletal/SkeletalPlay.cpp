/*
 * Moves one run of a clip from its random pause through its poses to the end, where it holds the
 * last one.
 */
#include "shell/skeletal/SkeletalPlay.h"

#include "framework/core/EachSecond.h"
#include "framework/util/Random.h"
#include "shell/skeletal/SkeletalFile.h"

namespace zovav {
namespace {

constexpr float kTimeTolerance = 1e-5f;

} // namespace

SkeletalPlay::SkeletalPlay(const SkeletalClip& clip, float timeScale)
    : armature_(UISkeletalManager::buildArmature(*clip.parentFile)),
      animation_(clip.parentFile->armatureData().findAnimation(clip.clipName)),
      canvas_(clip.parentFile->armatureData().canvas), timeScale_(timeScale),
      remainingPause_(clip.maxPause > 0 ? URandom::generator().range(clip.minPause, clip.maxPause) : 0),
      advancedInFrame_(Time::frameCount()) {
    armature_.setPose(animation_, 0);
}

void SkeletalPlay::advance(float seconds) {
    // The exchange stores this frame's number and returns the former one, so a second call in the
    // same frame stops here.
    if (ended_ || std::exchange(advancedInFrame_, Time::frameCount()) == Time::frameCount()) {
        return;
    }
    if (remainingPause_ > 0) {
        // Real seconds, not scaled. With 0.01 left, a step of 0.016 ends the pause and the extra
        // 0.006 is dropped.
        remainingPause_ -= seconds;
        return;
    }
    time_ += seconds * timeScale_;
    // The tolerance ends a run whose summed steps fall just short through rounding.
    if (time_ + kTimeTolerance >= animation_->duration) {
        stopAt(animation_->duration);
    } else {
        armature_.setPose(animation_, time_);
    }
}

void SkeletalPlay::stopAt(float time) {
    ended_ = true;
    time_ = time;
    armature_.setPose(animation_, time);
}

} // namespace zovav
