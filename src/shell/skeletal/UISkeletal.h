#pragma once

#include "shell/skeletal/SkeletalRenderer.h"

namespace zovav {

/// The widget that plays skeletal clips, with the clip's canvas fitted to its rectangle:
///
///     <skeletal clip="girl:wave" play="loop" size="400 600"/>
///
/// Widgets that start the same clip in one frame share one armature. The callbacks of a request that a newer one
/// replaced run when that one ends, and those still pending run when the widget is destroyed.
class UISkeletal : public SkeletalRenderer {
public:
    /// With no plays asked for, a callback is called at once; without one the clip plays for ever.
    void lazyPlayClipMultipleTimes(const SkeletalClip& clip, int times, CallbackVoid callback = nullptr) override;
    void lazyPlayInfiniteClip(const SkeletalClip& clip) override;
    void draw(DrawList& list, const Affine& toWorld, Color tint) override;

    /// Pays a clip's first-use costs ahead of its first play.
    static void warmUpClip(const SkeletalClip& clip);
    /// Does `warmUpClip` for the first valid clip that it is given.
    static void warmUpWithClip(const SkeletalClip& clip);

protected:
    /// With no size, the node takes the canvas's.
    void configure(Attributes& attributes) override;
    void onDestroy() override;

private:
    std::shared_ptr<SkeletalPlay> startPlay() override;

    bool isDestroyed_ = false;
};

/// Starts the clip of the skeletal renderer on its node: the attribute `play`, "once" or "loop".
class UISkeletalAutoplay : public Component {
public:
    enum class Mode { PlayOnce = 1, PlayInfinite = 2 };

    Mode playMode = Mode::PlayOnce;

protected:
    void configure(Attributes& attributes) override;
    void onStart() override;
};

/// Lets templates use the skeletal components.
void registerSkeletalClasses();

} // namespace zovav
