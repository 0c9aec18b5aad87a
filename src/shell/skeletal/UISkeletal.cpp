/*
 * Plays skeletal clips in a widget and lets widgets that start the same animation in one frame
 * share a single play. A request goes through lazyPlayClipMultipleTimes() to request(),
 * startPlay() finds or makes the shared play, and draw() fits its canvas into the node. The
 * frame's plays and the once-only warm-up flag live in one singleton, so they are common to the
 * widgets. The autoplay component asks for its node's clip in onStart().
 */
#include "shell/skeletal/UISkeletal.h"

#include "framework/core/EachSecond.h"
#include "shell/skeletal/SkeletalFile.h"
#include "shell/skeletal/SkeletalPlay.h"
#include "stage/draw/Atlas.h"
#include "stage/templates/Attributes.h"
#include "stage/templates/Templates.h"

namespace zovav {
namespace {

/// The plays started in this frame, by animation id.
struct SkeletalBatchCache : Singleton<SkeletalBatchCache> {
    std::int64_t frameId = -1;
    // Weak, so the cache keeps no play alive: one that its widgets have dropped fails to lock and
    // is made anew.
    std::map<std::string, std::weak_ptr<SkeletalPlay>> activeAnimations;
    bool isSkeletalWarmedUp = false;

    // The first call with a new frame number drops the earlier entries, so a widget never joins a
    // play from a previous frame, which may already be part of the way through.
    void setFrame(std::int64_t frame) {
        if (std::exchange(frameId, frame) != frame) {
            activeAnimations.clear();
        }
    }
};

} // namespace

void UISkeletal::lazyPlayClipMultipleTimes(const SkeletalClip& clip, int times, CallbackVoid callback) {
    if (isDestroyed_) {
        return;
    }
    // A request with nothing to play still completes: an invalid clip, or zero plays with a
    // callback, calls back at once. Zero plays without a callback go on to become kForever, which
    // lazyPlayInfiniteClip() relies on.
    if (!clip.isValid() || (times <= 0 && callback)) {
        callIfSet(callback);
    } else {
        request(clip, times > 0 ? times : kForever, std::move(callback));
    }
}

void UISkeletal::lazyPlayInfiniteClip(const SkeletalClip& clip) {
    lazyPlayClipMultipleTimes(clip, 0);
}

std::shared_ptr<SkeletalPlay> UISkeletal::startPlay() {
    SkeletalBatchCache& batchCache = SkeletalBatchCache::Instance();
    batchCache.setFrame(Time::frameCount());
    std::weak_ptr<SkeletalPlay>& entry = batchCache.activeAnimations[clip().getAnimationId()];
    std::shared_ptr<SkeletalPlay> shared = entry.lock();
    // A play has one time scale, so a widget with another gets its own, which takes over the
    // entry. With starts at 1, 2 and 1 in a frame, the third finds the play at 2 and makes a new
    // one.
    if (!shared || shared->timeScale() != timeScale()) {
        entry = shared = SkeletalRenderer::startPlay();
    }
    return shared;
}

void UISkeletal::draw(DrawList& list, const Affine& toWorld, Color tint) {
    if (!play()) {
        return;
    }
    // The smaller ratio shows the whole canvas undistorted: a node of 400 by 600 and a canvas of
    // 800 by 800 give 0.5 and 0.75, so it is drawn at 0.5.
    const glm::vec2 ratio = node().size() / play()->canvas();
    const float scale = std::min(ratio.x, ratio.y);
    play()->armature().draw(list, toWorld * Affine::from(node().rect().center(), 0, {scale, scale}), tint * color());
}

void UISkeletal::configure(Attributes& attributes) {
    SkeletalRenderer::configure(attributes);
    warmUpClip(clip());
    const glm::vec2 size = node().size();
    // A single given side sets the other: 400 by 0 with a canvas of 800 by 600 gives ratios 0.5
    // and 0, and the larger makes the node 400 by 300. With neither side given the scale is 0 and
    // the canvas's own size is taken.
    if (play() && (size.x == 0 || size.y == 0)) {
        const glm::vec2 canvas = play()->canvas();
        const float scale = std::max(size.x / canvas.x, size.y / canvas.y);
        node().setSize(scale > 0 ? canvas * scale : canvas);
    }
}

void UISkeletal::onDestroy() {
    // Set before finish(), so that a callback run from there cannot start another clip on this
    // widget.
    isDestroyed_ = true;
    finish();
}

void UISkeletal::warmUpClip(const SkeletalClip& clip) {
    if (!clip.isValid()) {
        return;
    }
    // The data was read when the clip was named; what is left is the pages of its pictures.
    for (const std::vector<const Sprite*>& displays : clip.parentFile->sprites()) {
        for (const Sprite* sprite : displays) {
            if (sprite != nullptr) {
                Atlas::Instance().preload(*sprite);
            }
        }
    }
}

void UISkeletal::warmUpWithClip(const SkeletalClip& clip) {
    // A reference, so the assignment at the end sets the shared flag. An invalid clip returns
    // before that and leaves the turn to a later one.
    bool& isWarmedUp = SkeletalBatchCache::Instance().isSkeletalWarmedUp;
    if (isWarmedUp) {
        return;
    }
    if (!clip.isValid()) {
        Log::error("UISkeletal::warmUpWithClip() SkeletalClip is not valid");
        return;
    }
    warmUpClip(clip);
    isWarmedUp = true;
}

void UISkeletalAutoplay::configure(Attributes& attributes) {
    attributes.read("play", playMode, {{"once", Mode::PlayOnce}, {"loop", Mode::PlayInfinite}});
}

void UISkeletalAutoplay::onStart() {
    auto* renderer = node().component<SkeletalRenderer>();
    // What the screen's own code has already started wins.
    if (!renderer || !renderer->clip().isValid() || renderer->isPlaying()) {
        return;
    }
    if (playMode == Mode::PlayInfinite) {
        renderer->lazyPlayInfiniteClip(renderer->clip());
    } else {
        renderer->lazyPlay(renderer->clip());
    }
}

void registerSkeletalClasses() {
    Templates& templates = Templates::Instance();
    templates.registerClass<UISkeletal>("UISkeletal");
    templates.registerClass<NativeSkeletalRenderer>("NativeSkeletalRenderer");
    templates.registerClass<UISkeletalAutoplay>("UISkeletalAutoplay");
    templates.registerAttribute("play", "UISkeletalAutoplay");
}

} // namespace zovav
