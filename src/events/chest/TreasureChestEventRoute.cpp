/*
 * Starts the chest from the hub and opens its pop-up, both for that step and for the icon on the
 * level pop-up. Each path through `miniRoute` ends in the callback or hands it to the pop-up
 * request.
 */
#include "events/chest/TreasureChestEventRoute.h"

#include "events/EventLinks.h"
#include "events/chest/TreasureChestEventManager.h"
#include "events/chest/TreasureChestPopUp.h"

namespace zovav {

void TreasureChestEventRoute::miniRoute(GameScene& scene, MiniRouteParams& /*args*/, const CallbackVoid& callback) {
    const EventLinks& links = EventLinks::Instance();
    TreasureChestEventManager& chest = TreasureChestEventManager::Instance();
    // The hub test is a replaceable link and may be unset, in which case nothing starts.
    if (!links.isHub || !links.isHub(scene) || !chest.canStartEvent()) {
        callback();
        return;
    }
    // The start precedes the pop-up because `openEventPopUp` reads the end time from the manager.
    chest.startEvent();
    openEventPopUp(scene, callback, nullptr);
}

void TreasureChestEventRoute::openEventPopUp(GameScene& scene, const CallbackVoid& callback,
                                             CallbackVoid onPopUpCreated) {
    const TreasureChestEventManager& chest = TreasureChestEventManager::Instance();
    TreasureChestPopUp::createPopUp(scene,
                                    {.eventEnd = chest.getEventEnd(), .gift = TreasureChestEventManager::getGift()})
        .then([onPopUpCreated = std::move(onPopUpCreated)](TreasureChestPopUp& popUp) {
            // The play handler is attached before `onPopUpCreated` runs.
            configureEventPopUp(popUp);
            callIfSet(onPopUpCreated);
        })
        .onClose(callback)
        .onDropped(callback);
}

void TreasureChestEventRoute::configureEventPopUp(TreasureChestPopUp& popUp) {
    popUp.signalOnPlayClick.add(&popUp, [] {
        if (const auto& open = EventLinks::Instance().openNextLevel) {
            open();
        }
    });
}

} // namespace zovav
