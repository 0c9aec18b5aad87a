#pragma once

#include "economy/store/widgets/BackwardTimer.h"
#include "shell/widgets/Buttons.h"
#include "shell/widgets/StateLayout.h"

namespace zovav {

/// Shows the planned starting booster with its countdown, and then offers it for a video:
/// `<starting-booster-reward/>`, beside the booster buttons that its prize flies to.
class StartingBoosterReward : public Component {
protected:
    void onStart() override;

private:
    void update();
    void onClick();
    void flyBooster(int boosterId);
    Node* getBoosterFlyDestination(int boosterId) const;

    Bound<Collider> button_{this, "videoBoosterButton"};
    Bound<BackwardTimer> backwardTimer_{this, "timer"};
    Bound<StateLayout> stateLayout_{this, "state"};
    Bound<SpriteWidget> icon_{this, "icon"};
};

} // namespace zovav
