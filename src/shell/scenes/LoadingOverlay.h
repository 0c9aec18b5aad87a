#pragma once

#include "shell/widgets/BlackOverlay.h"

namespace zovav {

/// A spinner above everything, for a short wait inside a scene. Nested waits share it: it stays until every `show`
/// has had its `hide`.
class LoadingOverlay : public Component {
public:
    void show();
    void hide();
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
