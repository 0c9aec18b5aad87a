#pragma once

// How one change of a map group's state is shown.
namespace zovav {

class TransitionConfig {
public:
    /// `FullAnimation` passes through the transition state and lets objects play their appear clips.
    enum class AnimationType { Simplified = 0, FullAnimation = 1 };
    /// `ChooseDecorPreview`: objects bounce in and vanish at once, while a variant is previewed.
    enum class GroupAnimationStyle { Default = 0, ChooseDecorPreview = 1 };
    enum class TransitionAnimationType {
        NoAnimation = 0,
        ShowAnimationOnly = 1,
        HideAnimationOnly = 2,
        BothShowHideAnimation = 3,
    };
    /// `Skip`: an object that grows starts from no height; `Redraw`: from its present scale.
    enum class RedrawMode { Redraw = 1, Skip = 2 };

    AnimationType type = AnimationType::Simplified;
    GroupAnimationStyle style = GroupAnimationStyle::Default;
    TransitionAnimationType animationType = TransitionAnimationType::NoAnimation;
    RedrawMode redrawMode = RedrawMode::Skip;

    static TransitionConfig createDecorFullTransition() { return {AnimationType::FullAnimation}; }
    static TransitionConfig createDecorSimpleTransition() { return {}; }
    static TransitionConfig createDecorTransition(GroupAnimationStyle animationStyle) {
        return animationStyle == GroupAnimationStyle::ChooseDecorPreview ? createDecorPreviewTransition()
                                                                         : createDecorSimpleTransition();
    }

    /// For an animated or an instant change.
    static TransitionAnimationType getAnimationMode(bool animated) {
        return animated ? TransitionAnimationType::BothShowHideAnimation : TransitionAnimationType::NoAnimation;
    }

private:
    static TransitionConfig createDecorPreviewTransition() {
        return {AnimationType::Simplified, GroupAnimationStyle::ChooseDecorPreview};
    }
};

} // namespace zovav
