#pragma once

#include "framework/core/Callbacks.h"
#include "framework/util/Easing.h"
#include "framework/util/QuadraticBezierCurve.h"

#include <glm/vec2.hpp>
#include <optional>
#include <vector>

namespace zovav {

/// A chain of timed changes, pauses and calls. It is a plain value: build it, then hand it to a `UTweenManager`.
///
///     using Tween = UTweenAction;
///     Tween::Ease(Easing::EaseOutBack, Tween::ScaleTo(0.4f, 1)).then(Tween::CallFunc(done))
///
/// Durations are seconds. Every timed step lasts at least one frame, and its overrun is not carried into the next.
class UTweenAction {
public:
    /// The property that a step changes.
    enum class Field {
        None,
        AlphaSprite,
        ColorSprite,
        ColorUI2DSprite,
        AlphaWidget,
        Position,
        Rotation,
        Scale,
        ProgressValue
    };

    /// The empty chain, to grow with `add`. Running it does nothing.
    UTweenAction() = default;

    static UTweenAction DelayTime(float duration);
    /// Calls `callback` the moment the chain reaches this step.
    static UTweenAction CallFunc(CallbackVoid callback);
    /// Destroys the node the moment the chain reaches this step.
    static UTweenAction RemoveFromParent();

    static UTweenAction MoveTo(float duration, glm::vec2 point);
    static UTweenAction MoveBy(float duration, glm::vec2 offset);
    /// Flies to `end` along an arc that passes `middle` at half time.
    static UTweenAction MoveToBezier(float duration, glm::vec2 middle, glm::vec2 end);
    static UTweenAction ScaleTo(float duration, float scale);
    static UTweenAction ScaleTo(float duration, float x, float y);
    static UTweenAction RotateTo(float duration, float degrees);
    static UTweenAction RotateBy(float duration, float degrees);
    /// Fades the node's own picture.
    static UTweenAction FadeToSprite(float duration, float opacity);
    /// Fades the node with everything below it.
    static UTweenAction FadeToWidget(float duration, float opacity);
    /// Darkens the node's picture to a grey level: 1 is untouched, 0 black.
    static UTweenAction ColorToSprite(float duration, float level);
    static UTweenAction ColorToUI2DSprite(float duration, float level);
    static UTweenAction ProgressTo(float duration, float value);

    /// Times the first step of `action` by `curve`.
    static UTweenAction Ease(const AnimationCurve& curve, UTweenAction action);
    /// Plays `action` `times` times in all. A repeat works only as the end of a chain, and after a timed step.
    static UTweenAction Repeat(UTweenAction action, int times);
    static UTweenAction RepeatForever(UTweenAction action);

    /// This chain followed by `next`.
    [[nodiscard]] UTweenAction then(UTweenAction next) &&;
    [[nodiscard]] UTweenAction then(UTweenAction next) const&;
    /// Appends `next` in place, for chains built in a loop.
    void add(UTweenAction next);

    /// Calls `callback` at the end of the frame in which the last step so far completes.
    [[nodiscard]] UTweenAction withCallback(CallbackVoid callback) &&;

    [[nodiscard]] bool empty() const { return steps_.empty(); }

private:
    friend class UTweenManager;

    struct Step {
        enum class Kind { Timed, Call, Remove };

        Kind kind = Kind::Timed;
        float duration = 0;
        Field field = Field::None;
        glm::vec2 target{}; ///< One-number fields use x.
        bool relative = false;
        int tag = 0;
        std::optional<AnimationCurve> ease{};
        std::optional<QuadraticBezierCurve> path{};
        CallbackVoid callback{};
        size_t repeatLength = 0; ///< Steps that repeat, this one being the last of them.
        int repeatTimes = 0;
        bool repeatForever = false;
    };

    explicit UTweenAction(Step step);
    static UTweenAction repeated(UTweenAction action, int times, bool forever);

    std::vector<Step> steps_;
};

} // namespace zovav
