#pragma once

#include "stage/Component.h"

namespace zovav {

/// Swallows every tap on the screen while a window comes in, and for a moment after: a tap meant for what was there
/// before, or one of a quick series begun there, must not press a button that has only just appeared under it. Once
/// told that its window is in, it goes when the screen has had no press for `kSettleSeconds`, counted from its rise.
class TapShield : public Component {
public:
    static constexpr float kSettleSeconds = 0.4f;

    /// A shield over the whole screen, as a child of `parent` at `depth`.
    static TapShield& raise(Node& parent, int depth);

    /// Its window is in.
    void liftWhenSettled() { isIn_ = true; }

protected:
    void onUpdate(float seconds) override;

private:
    float quietSeconds_ = 0;
    bool isIn_ = false;
};

} // namespace zovav
