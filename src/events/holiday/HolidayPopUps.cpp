/*
 * Opens the pop-up about the holiday currency and keeps the currency counter in step with the
 * player's balance. The pop-up is created through a request, and its setup runs in the
 * continuation, where init() comes before the caller's callback. The counter reads the player's
 * record when it is enabled or refreshed, and follows the manager's signal in between.
 */
#include "events/holiday/HolidayPopUps.h"

#include "backend/client/Api.h"
#include "backend/player/Player.h"
#include "events/EventLinks.h"
#include "events/holiday/HolidayEventManager.h"
#include "framework/text/Translation.h"

namespace zovav {
void HolidayDecorCurrencyPopUp::showHolidayDecorCurrencyPopUp() {
    const HolidayEventManager& manager = HolidayEventManager::Instance();
    GameScene* scene = GameScene::activeScene();
    const EventLinks& links = EventLinks::Instance();
    // isHub is a hook that may be unset, so it is tested before it is called.
    if (!manager.isHolidayActive() || !scene || !links.isHub || !links.isHub(*scene)) {
        return;
    }
    showPopUp(*scene, manager.getActiveHolidayType(), [] {
        // The hook is looked up when the callback runs, not when the pop-up opens, and may be
        // empty.
        if (const auto& open = EventLinks::Instance().openNextLevel) {
            open();
        }
    });
}

void HolidayDecorCurrencyPopUp::showPopUp(GameScene& scene, HolidayType type, CallbackVoid callback) {
    createPopUp(scene, type, [callback = std::move(callback)](HolidayDecorCurrencyPopUp& popUp) {
        popUp.callback_ = callback;
        popUp.playButton->signalOnClick.add(&popUp, &HolidayDecorCurrencyPopUp::callBack);
        // With this on, closing leads to the callback just as the play button does; callBack()
        // sees to it that only the first of them counts.
        if (isLevelPopUpAfterClose) {
            popUp.signalOnClose.add(&popUp, &HolidayDecorCurrencyPopUp::callBack);
        }
    });
}

PopUpRequest<HolidayDecorCurrencyPopUp>
HolidayDecorCurrencyPopUp::createPopUp(GameScene& parent, HolidayType type,
                                       std::function<void(HolidayDecorCurrencyPopUp&)> callback) {
    return openPopUp<HolidayDecorCurrencyPopUp>(parent, "HolidayDecorCurrencyPopUp")
        .then([type, callback = std::move(callback)](HolidayDecorCurrencyPopUp& popUp) {
            // Runs before the callback, so the listener that hides the pop-up is added to the
            // button ahead of the one that showPopUp() adds.
            popUp.init(type);
            if (callback) {
                callback(popUp);
            }
            if (hookOnPopUpCreated) {
                hookOnPopUpCreated(popUp);
            }
        });
}

void HolidayDecorCurrencyPopUp::init(HolidayType type) {
    setTitle(Translation::_("Holiday currency"));
    stateLayout_->setState(type);
    playButton->signalOnClick.add(this, [this] { hide(); });
}

void HolidayDecorCurrencyPopUp::callBack() {
    // The callback is taken out before it runs, so a tap on play and the close that follows call
    // it once between them.
    if (CallbackVoid callback = std::exchange(callback_, nullptr)) {
        callback();
    }
}

void HolidayCurrencyUpdate::refresh() {
    if (!HolidayEventManager::Instance().isHolidayActive()) {
        node().setActive(false);
        return;
    }
    node().setActive(true);
    updateCount();
    // The button is optional. It is tested before wired_ is set, so the listener is added once, at
    // the first refresh that finds a button.
    if (holidayCurrencyButton_ && !std::exchange(wired_, true)) {
        holidayCurrencyButton_->signalOnClick.add(this, &HolidayCurrencyUpdate::onHolidayCurrencyClick);
    }
}

void HolidayCurrencyUpdate::updateCount() {
    // The qualified name reaches the base class's version that takes a number, which this class's
    // own updateCount() hides.
    CoinsQuantityAutoupdate::updateCount(Api::Instance().currentPlayer().holidayEvent.currency);
}

void HolidayCurrencyUpdate::onEnable() {
    HolidayEventManager::Instance().signalOnCurrencyUpdated.add(
        this, [this](int currency) { CoinsQuantityAutoupdate::updateCount(currency); });
    // The signal brings only later updates, so the balance as it stands is read right away.
    updateCount();
}

void HolidayCurrencyUpdate::onDisable() {
    // Pairs with onEnable(), so that enabling the counter again doesn't leave it with two
    // listeners.
    HolidayEventManager::Instance().signalOnCurrencyUpdated.remove(this);
}

} // namespace zovav
