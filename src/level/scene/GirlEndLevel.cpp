/*
 * Plays two chains of clips, each a single clip whose end starts an endless loop: the start clip
 * leads to the jar loop, the down clip to the clap loop. If the first clip of a chain is missing,
 * the loop behind it is not reached either, since only the end of that clip calls it.
 */
#include "level/scene/GirlEndLevel.h"

#include "stage/templates/Attributes.h"

namespace zovav {
namespace {

bool checkClip(const SkeletalClip& clip, std::string_view name) {
    if (!clip.isValid()) {
        Log::error("{} in GirlEndLevel is missing", name);
    }
    return clip.isValid();
}

} // namespace

void GirlEndLevel::configure(Attributes& attributes) {
    clipStart_ = SkeletalClip::read(attributes, "startClip");
    clipLoopJar_ = SkeletalClip::read(attributes, "loopJarClip");
    clipDown_ = SkeletalClip::read(attributes, "downClip");
    clipLoopClap_ = SkeletalClip::read(attributes, "loopClapClip");
}

void GirlEndLevel::showJarAnimation() {
    if (checkClip(clipStart_, "ClipStart")) {
        skeletalRenderer_->lazyPlay(clipStart_, owned(this, [this] { showLoopJarAnimation(); }));
    }
}

void GirlEndLevel::showLoopJarAnimation() {
    // A renderer that is being destroyed still calls back.
    if (node().isDestroyed()) {
        return;
    }
    if (checkClip(clipLoopJar_, "ClipLoopJar")) {
        skeletalRenderer_->lazyPlayInfiniteClip(clipLoopJar_);
    }
    // Raised even when the loop clip is missing, so a listener waiting for the jar is not held up
    // by it.
    signalStartAnimationEnded.raise();
}

void GirlEndLevel::hideJarAnimation() {
    if (checkClip(clipDown_, "ClipDown")) {
        skeletalRenderer_->lazyPlay(clipDown_, owned(this, [this] { showLoopClapAnimation(); }));
    }
}

void GirlEndLevel::showLoopClapAnimation() {
    // The node is checked first, so a late callback neither logs a missing clip nor touches the
    // renderer.
    if (!node().isDestroyed() && checkClip(clipLoopClap_, "ClipLoopClap")) {
        skeletalRenderer_->lazyPlayInfiniteClip(clipLoopClap_);
    }
}

} // namespace zovav
