#pragma once

namespace zovav {

class AnimationInterface;
class VevidOrare3Core;

/// A source of taps on the board: the player's pointer, or the solver. This base never taps.
class ShuffleMatch3Input {
public:
    virtual ~ShuffleMatch3Input() = default;

    /// Called first when the input is given to a game.
    virtual void init(AnimationInterface& /*animation*/) {}
    virtual void setGameManager(VevidOrare3Core& /*core*/) {}
    virtual void startTrackingTouch() {}
    virtual void stopTrackingTouch() {}
};

} // namespace zovav
