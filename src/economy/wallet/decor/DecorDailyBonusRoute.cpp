/*
 * Runs the daily decoration bonus as a launch step and opens an info pop-up when the building is
 * tapped. The launch step scores the bonus up before it creates the pop-up, and hands control on
 * when that has gone, or at once when nothing was due. The tap finds its scene through activeHub.
 */
#include "economy/wallet/decor/DecorDailyBonusRoute.h"

#include "economy/wallet/decor/DecorDailyBonusManager.h"
#include "economy/wallet/decor/DecorDailyBonusPopUp.h"
#include "shell/routes/Route.h"

namespace zovav {

void DecorDailyBonusRoute::miniRoute(GameScene& scene, MiniRouteParams&, CallbackVoid next) {
    DecorDailyBonusManager& manager = DecorDailyBonusManager::Instance();
    const int bonusId = DecorDailyBonusManager::getDecorDailyBonusId();
    // The order of the tests matters: the score-up pays, so it must not be tried outside the bonus
    // time.
    if (!DecorDailyBonusManager::isDecorDailyBonusTime() || !manager.scoreUpDecorDailyBonus(bonusId)) {
        return next();
    }
    const auto connect = [](DecorDailyBonusPopUp& popUp) {
        popUp.signalOnClaim.add(&popUp, [&popUp] { popUp.hide(); });
    };
    DecorDailyBonusPopUp::createPopUp(scene, {.gifts = manager.gifts(), .highlightedItemIndex = bonusId})
        .then(connect)
        .whenGone(std::move(next));
}

void DecorDailyBonusInfoRoute::connectBuilding(Signal<>& onClick) {
    onClick.add(nullptr, &DecorDailyBonusInfoRoute::onBuildingClick);
}

void DecorDailyBonusInfoRoute::onBuildingClick() {
    const auto& activeHub = Instance().activeHub;
    // Calling an empty std::function throws, so an unset activeHub is turned into a null hub here.
    miniRoute(activeHub ? activeHub() : nullptr, [] {});
}

void DecorDailyBonusInfoRoute::miniRoute(GameScene* hub, CallbackVoid next) {
    if (!hub) {
        return next();
    }
    DecorDailyBonusInfoPopUp::createPopUp(*hub).whenGone(std::move(next));
}

} // namespace zovav
