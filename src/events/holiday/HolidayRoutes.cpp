#include "events/holiday/HolidayRoutes.h"

#include "backend/actions/ApiPendingActions.h"
#include "backend/client/Api.h"
#include "backend/player/Player.h"
#include "events/EventLinks.h"
#include "events/OpenGiftPopUp.h"
#include "events/holiday/HolidayActions.h"
#include "events/holiday/HolidayEventManager.h"
#include "events/holiday/HolidayHub.h"

namespace zovav {

void HolidayGiftRoute::miniRoute(GameScene& scene, MiniRouteParams& /*args*/, const CallbackVoid& callback) {
    giveGift(&scene, callback);
}

void HolidayGiftRoute::giveGift(GameScene* scene, const CallbackVoid& callback) {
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
    showHolidayGiftPopUp(*scene, {.gift = std::move(*gift), .giftId = giftId}, callback);
}

void HolidayGiftRoute::showHolidayGiftPopUp(GameScene& scene, Params params, const CallbackVoid& callback) {
    Handle<GameScene> held(&scene);
    const int giftId = params.giftId;
    BonusGift gift = params.gift;
    // Paid as soon as the box stands, as every gift box is: its coins fly to a counter that already holds them, and
    // a kill while it is open leaves the gift in the saved queue, paid once. The next gift waits until the box has
    // gone, as one pop-up opens at a time.
    OpenGiftPopUp::createPopUp(scene, {.giftId = giftId, .bonusGift = std::move(gift)})
        .then([held, callback, params = std::move(params)](OpenGiftPopUp& popUp) {
            addGift(params);
            popUp.signalOnHide.add(&popUp, [held, callback] {
                giveGift(held.get(), callback);
                refreshGuiOnAllDecorBought(held.get());
            });
        })
        .onDropped([callback] { callIfSet(callback); });
}

void HolidayGiftRoute::addGift(const Params& params) {
    const int eventId = Api::Instance().currentPlayer().holidayEvent.eventId;
    ApiPendingActions::Instance().addAction(HolidayEventGiftAction(eventId, params.giftId, params.gift));
}

void HolidayGiftRoute::refreshGuiOnAllDecorBought(GameScene* scene) {
    if (HolidayEventGuiContainer* widget = scene ? scene->node().findFirst<HolidayEventGuiContainer>() : nullptr) {
        widget->refresh();
    }
}

void HolidayStartRoute::miniRoute(GameScene& scene, MiniRouteParams& /*args*/, const CallbackVoid& callback) {
    const EventLinks& links = EventLinks::Instance();
    if (links.isHub && links.isHub(scene)) {
        HolidayEventManager::Instance().startHoliday();
    }
    callback();
}

} // namespace zovav
