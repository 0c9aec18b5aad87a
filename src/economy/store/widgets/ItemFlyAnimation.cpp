/*
 * Flies reward pictures from an item view to the places in the scene that take them in.
 * `ItemsViewFlyAnimation` gathers the widgets on show, asks the active scene's `RewardTargets`
 * where each kind lands, and starts one flight for each widget. A flight is a temporary node
 * inside the zone, moved by tweens that report its landing and then remove it. The callback is
 * handed to each flight, so a caller must be ready for as many calls as there are items.
 */
#include "economy/store/widgets/ItemFlyAnimation.h"

#include "shell/scenes/GameScene.h"
#include "shell/tween/UTweenManager.h"

namespace zovav {
namespace {

constexpr int DEPTH = 1000;
constexpr float kScaleSeconds = 0.8f;
constexpr float kFlightSeconds = 1;

} // namespace

void ItemFlyAnimation::startFly(const Params& params) {
    if (!params.animationZone || !params.flyFrom || !params.flyTo) {
        callIfSet(params.onAnimationEnd);
        return;
    }
    Node& zone = *params.animationZone;
    Node& item = zone.addChild("flyingItem");
    SpriteWidget& picture = item.add<SpriteWidget>();
    picture.setSprite(params.sprite);
    picture.setMode(SpriteWidget::Mode::Fit);
    item.setSize({params.startSize, params.startSize});
    item.setDepth(DEPTH);
    item.setWorldPosition(params.flyFrom->worldPosition());

    using Tween = UTweenAction;
    // The item is a child of the zone, so the target's world position has to be turned into the
    // zone's coordinates. It is read once, so a target that moves during the flight is not
    // followed.
    const glm::vec2 end = zone.toLocal(params.flyTo->worldPosition());
    runTween(item, Tween::ScaleTo(kScaleSeconds, params.scale));
    // The growth takes 0.8 s and the flight 1 s, so the picture has its final size for the last
    // 0.2 s. The callback is captured by value because `params` may be gone by then, and removal
    // comes last because it takes away the node the tween runs on.
    runTween(item, Tween::MoveTo(kFlightSeconds, end)
                       .then(Tween::CallFunc([onEnd = params.onAnimationEnd] { callIfSet(onEnd); }))
                       .then(Tween::RemoveFromParent()));
}

RewardTargets::RewardTargets(GameScene& scene)
    : playButton(scene.find("playButton")), coinsCounter(scene.find("coinsButton")),
      livesButton(scene.find("livesButton")) {}

RewardTargets& RewardTargets::of(GameScene& scene) {
    return scene.attached<RewardTargets>();
}

Node* RewardTargets::targetOf(PopUpPurchaseItem::PurchaseModeState kind) const {
    using Kind = PopUpPurchaseItem::PurchaseModeState;
    if (kind == Kind::Booster) {
        return playButton.get();
    }
    // Any kind other than boosters and coins goes to the lives button.
    return (kind == Kind::Coins ? coinsCounter : livesButton).get();
}

void ItemsViewFlyAnimation::startFly(float scale, const CallbackVoid& callback) {
    const std::vector<PopUpPurchaseItem*> items = itemsView_->shownItems();
    GameScene* scene = GameScene::activeScene();
    const RewardTargets* targets = scene ? &RewardTargets::of(*scene) : nullptr;
    // The coins counter is not tested here. If it is missing, a coins item gets a null `flyTo`,
    // and its flight ends at once with a callback while the other items still fly.
    if (items.empty() || !targets || !targets->playButton || !targets->livesButton) {
        callIfSet(callback);
        return;
    }
    for (const PopUpPurchaseItem* item : items) {
        // The first item's width is the starting size for all, so the pictures set off equally
        // large even if their widgets differ.
        ItemFlyAnimation::startFly({.sprite = item->getIconSprite().sprite(),
                                    .flyFrom = &item->node(),
                                    .flyTo = targets->targetOf(item->getIconState()),
                                    .animationZone = &node(),
                                    .startSize = items.front()->node().width(),
                                    .scale = scale,
                                    .onAnimationEnd = callback});
    }
}

} // namespace zovav
