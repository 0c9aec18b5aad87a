#pragma once

#include "stage/Component.h"

namespace zovav {

class TableSprite;
class UTweenManager;

/// Shakes the node `shaken` below it after a heavy explosion, and wobbles single sprites.
class TableShakingAnimation : public Component {
public:
    /// Does nothing within a second and a half of the last shake.
    void startShaking(UTweenManager& tween);

    /// Wobbles for ever if `times` is below 1.
    static void showShakingAnimationOfSomeFruits(UTweenManager& tween, TableSprite& sprite, float durationSide,
                                                 float durationOriginal, int times);

private:
    Bound<Node> shaken_{this, "shaken"};
    bool isShakingActive_ = false;
};

} // namespace zovav
