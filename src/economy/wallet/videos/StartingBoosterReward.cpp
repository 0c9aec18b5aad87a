/*
 * Mirrors the manager's plan on the screen and turns a tap into a video. The widget holds no plan
 * of its own: every update reads state, icon and due time again, on each second, on each new plan
 * and after each answer. A won booster is granted by the manager, so the flight here is only for
 * show.
 */
#include "economy/wallet/videos/StartingBoosterReward.h"

#include "economy/store/widgets/ItemFlyAnimation.h"
#include "economy/wallet/boosters/BoosterButton.h"
#include "economy/wallet/boosters/BoosterManager.h"
#include "economy/wallet/videos/StartingBoosterRewardManager.h"
#include "framework/core/EachSecond.h"

namespace zovav {

void StartingBoosterReward::onStart() {
    button_->signalOnClick.add(this, &StartingBoosterReward::onClick);
    // Nothing says when a video has loaded, so it keeps looking.
    EachSecond::Instance().signalEachSecond.add(this, &StartingBoosterReward::update);
    // A new plan shows at once instead of at the next second's tick.
    StartingBoosterRewardManager::Instance().onNextPlanned.add(this, &StartingBoosterReward::update);
    update();
}

void StartingBoosterReward::update() {
    const StartingBoosterRewardManager& manager = StartingBoosterRewardManager::Instance();
    const StartingBoosterState state = manager.getStartingBoosterState();
    stateLayout_->setState(state);
    icon_->setSprite(manager.getNextBoosterIcon());
    if (state == StartingBoosterState::Timer) {
        backwardTimer_->startTimer(manager.timeAvailable());
    }
}

void StartingBoosterReward::onClick() {
    StartingBoosterRewardManager& manager = StartingBoosterRewardManager::Instance();
    // By the time of the answer the manager has planned the next one.
    const auto onAnswer = [this, offered = manager.nextBoosterId()](bool success) {
        if (success) {
            flyBooster(offered);
        }
        update();
    };
    manager.showRewardedVideo(owned(this, onAnswer));
}

void StartingBoosterReward::flyBooster(int boosterId) {
    ItemFlyAnimation::startFly({
        .sprite = BoosterManager::getSpriteByBooster(BoosterManager::getBoosterByServerId(boosterId)),
        .flyFrom = &icon_->node(),
        .flyTo = getBoosterFlyDestination(boosterId),
        .animationZone = &node(),
        .startSize = icon_->node().width(),
        .scale = 1.5f,
    });
}

Node* StartingBoosterReward::getBoosterFlyDestination(int boosterId) const {
    // The search starts at the parent because the booster buttons are siblings of this widget.
    // Without a button for this id the result is null, and `flyBooster` passes it on as `flyTo`.
    for (BoosterButton* button : node().parent()->findAll<BoosterButton>()) {
        if (BoosterManager::getServerIdByBooster(button->booster()) == boosterId) {
            return &button->node();
        }
    }
    return nullptr;
}

} // namespace zovav
