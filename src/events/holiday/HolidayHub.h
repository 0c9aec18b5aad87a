#pragma once

#include "framework/core/Callbacks.h"
#include "shell/widgets/Buttons.h"
#include "shell/widgets/ChildPrefab.h"
#include "stage/Component.h"

namespace zovav {

class BackwardTimer;
class HolidayCurrencyUpdate;
class Label;

/// The holiday's sticker on the hub; its tap opens the overview of the holiday's looks.
class HolidayEventSticker : public Component {
public:
    void refresh();
    /// May be empty.
    CallbackVoid onClick;

protected:
    void onStart() override { refresh(); }

private:
    Bound<GGButton> button_{this, "button"};
    bool wired_ = false;
};

/// The holiday on the hub: its sticker with the time left, and the currency counter below. Hidden while no holiday
/// runs.
class HolidayEventGuiContainer : public Component {
public:
    void refresh();
    void setGui();
    /// Unix ms; once only.
    void initTimer(int64_t end);
    void hide();

    HolidayEventSticker* holidaySticker() const { return holidaySticker_.get(); }
    HolidayCurrencyUpdate* guiHolidayCurrency() const { return guiHolidayCurrency_.get(); }

protected:
    void onStart() override { refresh(); }

private:
    Bound<ChildPrefab> stickerPlace_{this, "stickerPlace"};
    Bound<ChildPrefab> currencyPlace_{this, "currencyPlace"};
    Handle<HolidayCurrencyUpdate> guiHolidayCurrency_;
    Handle<HolidayEventSticker> holidaySticker_;
    Handle<BackwardTimer> timer_;
    Handle<Label> stickerTimerLabel_;
};

} // namespace zovav
