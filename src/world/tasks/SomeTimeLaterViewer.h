#pragma once

#include "framework/core/Callbacks.h"
#include "shell/tween/UTweenManager.h"
#include "stage/Component.h"

namespace zovav {

/// The cover that a task's scene fades in while time passes: black with a caption, or a translucent blue for a
/// night. A new fade starts from where the last one stopped, and the stopped one never calls back.
class SomeTimeLaterViewer : public Component {
public:
    static constexpr float NIGHT_ALPHA = 0.52f;

    /// Each callback runs once, when the fade and the pause after it are over.
    void show(CallbackVoid callback);
    void showNightMode(CallbackVoid callback);
    void hide(CallbackVoid callback);
    /// The black card is up, as it is from its fade-in to the end of its fade-out; a night's tint lets the map show.
    bool hidesMap() const;
    /// Shown or fading, in either mode; a hidden cover runs no fade, so there is nothing to wait for.
    bool isShown() const { return node().isActive(); }

protected:
    void onCreate() override;

private:
    void fadeTo(float alpha, float duration, float pause, CallbackVoid done);

    Bound<Node> background_{this, "background"};
    Bound<Node> blackSprite_{this, "blackSprite"};
    Bound<Node> blueSprite_{this, "blueSprite"};
    Bound<Node> text_{this, "text"};
};

} // namespace zovav
