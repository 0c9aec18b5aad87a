#include "events/holiday/HolidayRoutes.h"

#include "backend/actions/ApiPendingActions.h"
#include "backend/client/Api.h"
#include "backend/player/Player.h"
#include "events/EventLinks.h"
#include "events/holiday/HolidayActions.h"
#include "events/holiday/HolidayEventManager.h"

namespace zovav {

void HolidayGiftRoute::miniRoute(GameScene& scene, MiniRouteParams& /*args*/, CallbackVoid callback) {
    giveGift(&scene, std::move(callback));
}

void HolidayGiftRoute::giveGift(GameScene* scene, CallbackVoid callback) {
    const HolidayEventManager& manager = HolidayEventManager::Instance();
    if (!scene || !manager.isHolidayActive()) {
        callIfSet(callback);
        return;
    }
    std::optional<BonusGift> gift = manager.getActualGiftByPercent();
    if (!gift) {
        callIfSet(callback);
        return;
    }
    const int giftId = Api::Instance().currentPlayer().holidayEvent.gift + 1;
    showHolidayGiftPopUp(*scene, {.gift = std::move(*gift), .giftId = giftId}, std::move(callback));
}

void HolidayGiftRoute::showHolidayGiftPopUp(GameScene& scene, HolidayGiftPopUp::Params params, CallbackVoid callback) {
    Handle<GameScene> held(&scene);
    HolidayGiftPopUp::create(scene, std::move(params)).then([held, callback](HolidayGiftPopUp& popUp) {
        popUp.signalOnGetClick.add(&popUp, [&popUp, held, callback] {
            addGift(popUp.params());
            // A further gift that is due already follows.
            giveGift(held.get(), callback);
        });
    });
}

void HolidayGiftRoute::addGift(const HolidayGiftPopUp::Params& params) {
    const int eventId = Api::Instance().currentPlayer().holidayEvent.eventId;
    ApiPendingActions::Instance().addAction(HolidayEventGiftAction(eventId, params.giftId, params.gift));
}

void HolidayStartRoute::miniRoute(GameScene& scene, MiniRouteParams& /*args*/, CallbackVoid callback) {
    const EventLinks& links = EventLinks::Instance();
    if (links.isHub && links.isHub(scene)) {
        HolidayEventManager::Instance().startHoliday();
    }
    callback();
}

} // namespace zovav
