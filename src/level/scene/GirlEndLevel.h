#pragma once

#include "framework/core/Signal.h"
#include "shell/skeletal/UISkeletal.h"

namespace zovav {

/// The girl with the jar that the winnings fall into. A clip that is missing is logged and its step skipped.
class GirlEndLevel : public Component {
public:
    /// She lifts the jar, then holds it up.
    void showJarAnimation();

    /// She puts it down, then claps.
    void hideJarAnimation();

    /// The jar is up.
    Signal<> signalStartAnimationEnded;

protected:
    /// Attributes: `startClip`, `loopJarClip`, `downClip`, `loopClapClip`.
    void configure(Attributes& attributes) override;

private:
    void showLoopJarAnimation();
    void showLoopClapAnimation();

    Bound<UISkeletal> skeletalRenderer_{this, "skeletalRenderer"};
    SkeletalClip clipStart_;
    SkeletalClip clipLoopJar_;
    SkeletalClip clipDown_;
    SkeletalClip clipLoopClap_;
};

} // namespace zovav
