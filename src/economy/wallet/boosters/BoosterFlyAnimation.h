#pragma once

#include "economy/store/widgets/ItemFlyAnimation.h"

namespace zovav {

/// Flies a reward's picture inside its own node.
class BoosterFlyAnimation : public Component {
public:
    /// The hub's button for that kind of item; null in other scenes.
    static Node* getDefaultFlyDestination(PopUpPurchaseItem::PurchaseModeState state, GameScene& hub) {
        return RewardTargets::of(hub).targetOf(state);
    }

    void startFly(ItemFlyAnimation::Params params) {
        params.animationZone = &node();
        ItemFlyAnimation::startFly(params);
    }
};

} // namespace zovav
