#pragma once

#include "stage/input/Collider.h"

namespace zovav {

/// The dark layer behind a window or a spinner. It covers the screen and keeps taps from what lies beneath.
class BlackOverlay : public Component {
public:
    void show();
    /// Fades out; it takes taps, without reporting them, until it is invisible.
    void hide();

    Signal<> signalOnClick;

protected:
    /// Attributes: `shownOnCreate`, `targetAlpha`.
    void configure(Attributes& attributes) override;
    void onCreate() override;

private:
    bool shownOnCreate_ = false;
    float targetAlpha_ = 0.6f;
    bool isShown_ = false;
};

} // namespace zovav
