#pragma once

#include "economy/store/widgets/SaleItemsView.h"
#include "framework/core/Callbacks.h"

namespace zovav {

class GameScene;

/// Flies one picture from a node to another.
struct ItemFlyAnimation {
    struct Params {
        const Sprite* sprite = nullptr;
        Handle<Node> flyFrom{};
        Handle<Node> flyTo{};
        /// The picture flies inside this node, and ends with it.
        Handle<Node> animationZone{};
        float startSize = 100;
        float scale = 1;
        CallbackVoid onAnimationEnd{};
    };

    /// Without one of the three nodes the flight ends at once.
    static void startFly(const Params& params);
};

/// Where a scene takes in rewards. They are found by id, and only the hub has them all.
struct RewardTargets {
    explicit RewardTargets(GameScene& scene);

    static RewardTargets& of(GameScene& scene);

    /// Null where the scene has no place for that kind.
    Node* targetOf(PopUpPurchaseItem::PurchaseModeState kind) const;

    Handle<Node> playButton;
    Handle<Node> coinsCounter;
    Handle<Node> livesButton;
};

/// Flies the items of the view "itemsView" below it to the active scene's `RewardTargets`, inside its own node.
class ItemsViewFlyAnimation : public Component {
public:
    /// Calls back as each item lands; once and at once if nothing flies.
    void startFly(float scale, const CallbackVoid& callback);

private:
    Bound<SaleItemsView> itemsView_{this, "itemsView"};
};

} // namespace zovav
