#pragma once

#include "framework/util/Point.h"
#include "match3/engine/steps/CoreStep.h"

namespace zovav {

class ShuffleMatch3Input;

/// The gate between an input source and the rules: a tap becomes a move, a booster drop, or nothing.
class Core_Input : public CoreStep {
public:
    using CoreStep::CoreStep;

    /// Attach the presentation first. The input must outlive its use by the game.
    void setUserInput(ShuffleMatch3Input& input);

    bool canClickOnPoint(Point point) const;
    void click(Point point);

    void startTrackingTouch();
    void stopTrackingTouch();

private:
    ShuffleMatch3Input* userInput_ = nullptr;
};

} // namespace zovav
