/*
 * Puts the holiday's sticker, countdown and currency counter on the hub, or hides them all. Each
 * refresh() decides anew whether to show the container, but creates the widgets and starts the
 * timer only while their handles are empty. setGui() has to run before initTimer(), which finds
 * both its timer and its label through the sticker.
 */
#include "events/holiday/HolidayHub.h"

#include "economy/store/widgets/BackwardTimer.h"
#include "events/holiday/HolidayDecorRoutes.h"
#include "events/holiday/HolidayEventManager.h"
#include "events/holiday/HolidayPopUps.h"
#include "shell/widgets/Buttons.h"
#include "shell/widgets/ChildPrefab.h"
#include "stage/widgets/Label.h"

namespace zovav {

void HolidayEventSticker::refresh() {
    // The switch is tested first, so a refresh while the event is off leaves wired_ false and a
    // later one can still connect the button. After that, repeated refreshes add no second
    // listener.
    if (!HolidayEventManager::Instance().isHolidayActive() || std::exchange(wired_, true)) {
        return;
    }
    // onClick is read at the tap, so it may be set or replaced after the wiring.
    button_->signalOnClick.add(this, [this] { callIfSet(onClick); });
}

void HolidayEventGuiContainer::refresh() {
    HolidayEventManager& manager = HolidayEventManager::Instance();
    if (!manager.isHolidayActive() || !manager.holiday()) {
        return hide();
    }
    node().setActive(true);
    setGui();
    initTimer(manager.getActiveHolidayEndTimestamp());
    if (holidaySticker_) {
        ViewHolidayDecorRoute::registerSticker(*holidaySticker_);
        holidaySticker_->refresh();
    }
    if (guiHolidayCurrency_) {
        guiHolidayCurrency_->refresh();
    }
}

void HolidayEventGuiContainer::setGui() {
    HolidayEventManager& manager = HolidayEventManager::Instance();
    if (!holidaySticker_) {
        holidaySticker_ = manager.createHolidayEventSticker(*stickerPlace_);
        if (holidaySticker_) {
            stickerTimerLabel_ = holidaySticker_->node().findFirst<Label>();
            if (stickerTimerLabel_) {
                stickerTimerLabel_->setText("");
            }
        }
    }
    if (!guiHolidayCurrency_) {
        guiHolidayCurrency_ = manager.createHolidayCurrencyUpdate(*currencyPlace_);
    }
}

void HolidayEventGuiContainer::initTimer(int64_t end) {
    if (timer_ || !stickerTimerLabel_ || !holidaySticker_) {
        return;
    }
    // The sticker's plate carries the countdown, which writes into its label.
    timer_ = holidaySticker_->node().findFirst<BackwardTimer>();
    if (!timer_) {
        return;
    }
    timer_->signalOnTimeUp.add(this, &HolidayEventGuiContainer::hide);
    timer_->startTimer(end);
}

void HolidayEventGuiContainer::hide() {
    node().setActive(false);
}

} // namespace zovav
