#pragma once

#include "stage/Component.h"

namespace zovav {

/// Makes its node breathe, to draw the eye to a button. It pulses from its start unless stopped before.
class AnimationPulseBigSmall : public Component {
public:
    /// Pulses from the current scale, in place of any other scaling of the node.
    void startAnimation();
    /// Stops any scaling of the node and puts it back to scale 1.
    void stopAnimation();

protected:
    void onStart() override;

private:
    void stopScaling();

    bool isStopped_ = false;
};

/// Turns its node once every four seconds.
class RotateForever : public Component {
protected:
    void onStart() override;
};

} // namespace zovav
