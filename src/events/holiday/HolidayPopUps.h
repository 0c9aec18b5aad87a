#pragma once

#include "economy/wallet/coins/CoinsQuantityAutoupdate.h"
#include "shell/popups/PopUp.h"
#include "shell/widgets/Buttons.h"
#include "shell/widgets/StateLayout.h"

namespace zovav {

enum class HolidayType;

/// How holiday currency is earned: by winning levels. Its play button leads to the next one.
class HolidayDecorCurrencyPopUp : public PopUp {
public:
    /// Set by the intro while it runs.
    static inline std::function<void(HolidayDecorCurrencyPopUp&)> hookOnPopUpCreated;
    static inline bool isLevelPopUpAfterClose = true;

    /// The currency counter's tap; nothing while no holiday runs or off the hub.
    static void showHolidayDecorCurrencyPopUp();
    static void showPopUp(GameScene& scene, HolidayType type, CallbackVoid callback);
    /// `callback` is wired before the hook runs, so that the hook can change what it wires.
    static PopUpRequest<HolidayDecorCurrencyPopUp>
    createPopUp(GameScene& parent, HolidayType type, std::function<void(HolidayDecorCurrencyPopUp&)> callback);

    void init(HolidayType type);
    void callBack();

    Bound<CandyButton> playButton{this, "playButton"};

private:
    Bound<StateLayout> stateLayout_{this, "stateLayout"};
    CallbackVoid callback_;
};

/// The player's holiday currency; hidden while no holiday runs. A tap on its button tells how it is earned.
class HolidayCurrencyUpdate : public CoinsQuantityAutoupdate {
public:
    void refresh();
    void updateCount() override;
    void onHolidayCurrencyClick() { HolidayDecorCurrencyPopUp::showHolidayDecorCurrencyPopUp(); }

protected:
    void onStart() override { refresh(); }
    void onEnable() override;
    void onDisable() override;

private:
    MaybeBound<GGButton> holidayCurrencyButton_{this, "holidayCurrencyButton"};
    bool wired_ = false;
};

} // namespace zovav
