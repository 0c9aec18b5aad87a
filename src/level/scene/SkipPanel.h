#pragma once

#include "stage/input/Collider.h"
#include "stage/widgets/Panel.h"

namespace zovav {

/// Covers the screen during the win's animations, so that a tap anywhere skips them.
class SkipPanel : public Component {
public:
    /// Shows it above everything opened so far.
    void showSkipPanel();
    void hide() { setVisible(false); }

    /// At most once for each showing.
    Signal<> signalOnSkipClick;

protected:
    void configure(Attributes& attributes) override;

private:
    Bound<Panel> skipPanel_{this, "skipPanel"};
    Bound<Collider> tapToSkipButton_{this, "tapToSkipButton"};
};

} // namespace zovav
