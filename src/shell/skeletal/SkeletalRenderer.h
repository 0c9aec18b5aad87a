#pragma once

#include "framework/core/Signal.h"
#include "shell/skeletal/ISkeletalRenderer.h"
#include "stage/widgets/Widget.h"

#include <map>

namespace zovav {

class SkeletalPlay;

/// What the two skeletal renderers share: requests, repeats, callbacks and the animation events.
class SkeletalRenderer : public Widget, public ISkeletalRenderer {
public:
    /// The event types. A listener gets the clip that started or completed.
    static constexpr std::string_view kStart = "start";
    static constexpr std::string_view kComplete = "complete";

    const SkeletalClip& clip() const override { return activeClip_; }
    /// Shows the first pose of another clip without playing it. Callbacks still pending are called.
    void setClip(const SkeletalClip& clip);
    /// Shows a clip as it is after `time` seconds, without playing it.
    void showPose(const SkeletalClip& clip, float time);
    bool isPlaying() const { return remainingTimes_ != 0; }

    void lazyPlay(const SkeletalClip& clip, CallbackVoid callback = nullptr) override;
    void lazyPlayInfiniteClip(const SkeletalClip& clip) override;
    void setTimeScale(float scale) override;

    /// An owner has at most one listener of each type.
    void AddEventListener(std::string_view type, const Object* owner, GenericCallback<const SkeletalClip&> listener);
    void RemoveEventListener(std::string_view type, const Object* owner);
    bool HasEventListener(std::string_view type) const;
    void DispatchEvent(std::string_view type, const SkeletalClip& clip) const;

protected:
    static constexpr int kForever = -1;

    /// Attributes: `clip` and `timeScale`.
    void configure(Attributes& attributes) override;
    void onUpdate(float seconds) override;

    /// Starts `times` plays, or `kForever`.
    void request(const SkeletalClip& clip, int times, CallbackVoid callback);
    /// The play that carries out one repeat of the active clip.
    virtual std::shared_ptr<SkeletalPlay> startPlay();
    /// Stops, and calls every pending callback once.
    void finish();

    float timeScale() const { return timeScale_; }
    SkeletalPlay* play() const { return play_.get(); }
    void dropCallbacks() { finishCallbacks_.clear(); }

private:
    SkeletalClip activeClip_;
    std::shared_ptr<SkeletalPlay> play_;
    int remainingTimes_ = 0;
    float timeScale_ = 1;
    std::vector<CallbackVoid> finishCallbacks_;
    std::map<std::string, Signal<SkeletalClip>, std::less<>> listeners_;
};

/// Draws a skeleton in the node's own units, with no canvas and no batching: for objects of a map.
class NativeSkeletalRenderer : public SkeletalRenderer {
public:
    /// The size wanted, against the node's scale.
    float width = 1;
    float height = 1;

    /// Replaces the callback of an earlier request.
    void lazyPlayClipMultipleTimes(const SkeletalClip& clip, int times, CallbackVoid callback = nullptr) override;
    void lazyPlayInfiniteClip(const SkeletalClip& clip) override;
    void draw(DrawList& list, const Affine& toWorld, Color tint) override;
};

} // namespace zovav
