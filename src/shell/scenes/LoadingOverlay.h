#pragma once

#include "framework/core/Callbacks.h"
#include "shell/widgets/BlackOverlay.h"

namespace zovav {

/// A spinner above everything, for a short wait inside a scene. Nested waits share it: it stays until every `show`
/// has had its `hide`.
class LoadingOverlay : public Component {
public:
    void show();
    void hide();
    /// Shows it, and gives the callback that hides it again, which may outlive the scene.
    CallbackVoid showUntilCalled();
    bool isShown() const { return shown_ > 0; }

private:
    void appear();
    void disappear();

    Bound<Node> loadingInner_{this, "loadingInner"};
    Bound<Node> loadingOuter_{this, "loadingOuter"};
    Bound<BlackOverlay> overlay_{this, "overlay"};
    int shown_ = 0;
};

} // namespace zovav
