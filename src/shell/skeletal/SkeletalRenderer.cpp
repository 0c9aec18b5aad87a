/*
 * Drives clips on a widget. A request sets the active clip, the number of plays left and a fresh
 * play; each update advances that play and, when it ends, starts the next repeat or finishes.
 * Pending callbacks wait in one list, which finishing empties, while start and complete events go
 * to the listeners. Callbacks may make new requests, so state is settled before they run.
 */
#include "shell/skeletal/SkeletalRenderer.h"

#include "shell/skeletal/SkeletalPlay.h"
#include "stage/templates/Attributes.h"

namespace zovav {

void SkeletalRenderer::configure(Attributes& attributes) {
    Widget::configure(attributes);
    attributes.read("timeScale", timeScale_);
    // Read after the time scale, because the play made here takes its speed from it.
    setClip(SkeletalClip::read(attributes, "clip"));
}

void SkeletalRenderer::setClip(const SkeletalClip& clip) {
    // Setting the clip that is already active changes nothing, even while it plays.
    if (clip != activeClip_) {
        showPose(clip, 0);
    }
}

void SkeletalRenderer::showPose(const SkeletalClip& clip, float time) {
    activeClip_ = clip;
    play_.reset();
    // A play needs an animation that exists; otherwise no play is left to draw.
    if (clip.getDuration() >= 0) {
        play_ = std::make_shared<SkeletalPlay>(activeClip_, timeScale_);
        play_->stopAt(time);
    }
    finish();
}

void SkeletalRenderer::lazyPlay(const SkeletalClip& clip, CallbackVoid callback) {
    lazyPlayClipMultipleTimes(clip, 1, std::move(callback));
}

void SkeletalRenderer::lazyPlayInfiniteClip(const SkeletalClip& clip) {
    request(clip, kForever, nullptr);
}

void SkeletalRenderer::setTimeScale(float scale) {
    timeScale_ = scale;
    // An unchanged scale keeps the shared play. Later plays take their speed from the stored
    // scale.
    if (play_ && play_->timeScale() != scale) {
        // A copy, because the rest of a batch goes on at its own speed.
        play_ = std::make_shared<SkeletalPlay>(*play_);
        play_->setTimeScale(scale);
    }
}

void SkeletalRenderer::request(const SkeletalClip& clip, int times, CallbackVoid callback) {
    if (clip.getDuration() < 0) {
        Log::warning("Failed to create Armature {}", clip.getAnimationId());
        // This also answers callbacks still pending, before the new one is called.
        showPose(clip, 0);
        callIfSet(callback);
        return;
    }
    activeClip_ = clip;
    remainingTimes_ = times;
    if (callback) {
        finishCallbacks_.push_back(std::move(callback));
    }
    // Each repeat is a new play, so it draws its own pause and first advances in a later frame.
    play_ = startPlay();
    DispatchEvent(kStart, activeClip_);
}

std::shared_ptr<SkeletalPlay> SkeletalRenderer::startPlay() {
    return std::make_shared<SkeletalPlay>(activeClip_, timeScale_);
}

void SkeletalRenderer::onUpdate(float seconds) {
    if (!isPlaying()) {
        return;
    }
    play_->advance(seconds);
    if (!play_->hasEnded()) {
        return;
    }
    // Copied, because the callbacks below may make another clip active before the event is raised.
    const SkeletalClip completed = activeClip_;
    if (remainingTimes_ == 1) {
        finish();
    } else if (remainingTimes_ == kForever) {
        // One-shot requests that a loop took over are answered after its first round.
        const auto callbacks = std::exchange(finishCallbacks_, {});
        request(completed, kForever, nullptr);
        // Called once the loop has restarted, so a request made in a callback replaces the loop
        // and not the reverse.
        std::ranges::for_each(callbacks, [](const CallbackVoid& callback) { guarded(callback); });
    } else {
        // Counts down: 3 plays go 3, 2, 1, and the end of the last one finishes.
        request(completed, remainingTimes_ - 1, nullptr);
    }
    // Raised after the next repeat has started, so two plays give start, start, complete,
    // complete.
    DispatchEvent(kComplete, completed);
}

void SkeletalRenderer::finish() {
    remainingTimes_ = 0;
    // The list is emptied first, so a callback that makes a request adds to a new list and not to
    // the one being walked.
    for (const CallbackVoid& callback : std::exchange(finishCallbacks_, {})) {
        guarded(callback);
    }
}

void SkeletalRenderer::AddEventListener(std::string_view type, const Object* owner,
                                        GenericCallback<const SkeletalClip&> listener) {
    RemoveEventListener(type, owner);
    listeners_[std::string(type)].add(owner, std::move(listener));
}

void SkeletalRenderer::RemoveEventListener(std::string_view type, const Object* owner) {
    if (const auto found = listeners_.find(type); found != listeners_.end()) {
        found->second.remove(owner);
    }
}

bool SkeletalRenderer::HasEventListener(std::string_view type) const {
    const auto found = listeners_.find(type);
    return found != listeners_.end() && found->second.hasListeners();
}

void SkeletalRenderer::DispatchEvent(std::string_view type, const SkeletalClip& clip) const {
    if (const auto found = listeners_.find(type); found != listeners_.end()) {
        found->second.raise(clip);
    }
}

void NativeSkeletalRenderer::lazyPlayClipMultipleTimes(const SkeletalClip& clip, int times, CallbackVoid callback) {
    // Dropped callbacks are never called. This comes first, since showing a pose would call them.
    dropCallbacks();
    if (times > 0) {
        request(clip, times, std::move(callback));
    } else {
        showPose(clip, 0);
        callIfSet(callback);
    }
}

void NativeSkeletalRenderer::lazyPlayInfiniteClip(const SkeletalClip& clip) {
    // An absent clip leaves the current play running, but one naming a missing animation still
    // goes on to the request and replaces it.
    if (clip.isValid()) {
        dropCallbacks();
        request(clip, kForever, nullptr);
    }
}

void NativeSkeletalRenderer::draw(DrawList& list, const Affine& toWorld, Color tint) {
    // Absolute values keep the size positive on a node mirrored by a negative scale; a zero scale
    // draws nothing, which avoids dividing by it.
    const glm::vec2 nodeScale{std::abs(node().scale().x), std::abs(node().scale().y)};
    if (play() && nodeScale.x > 0 && nodeScale.y > 0) {
        // The smaller ratio serves both axes, keeping proportions: width 1 and height 2 on a node
        // scaled by 2 give 0.5 and 1, so 0.5 is used.
        const float scale = std::min(width / nodeScale.x, height / nodeScale.y);
        play()->armature().draw(list, toWorld * Affine::from({0, 0}, 0, {scale, scale}), tint * color());
    }
}

} // namespace zovav
