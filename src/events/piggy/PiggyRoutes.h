#pragma once

#include <cstdint>

#include "framework/core/Callbacks.h"
#include "shell/routes/Route.h"

namespace zovav {

class PiggyEventPopUp;

/// Shows and sells the piggy bank: the hub's step, the step after a won level, and the purchase.
struct PiggyEventRoute {
    static constexpr int64_t MIN_FULL_BANK_POPUP_INTERVAL = 5LL * 60 * 1000;
    static constexpr const char* STORAGE_PIGGY_POPUP_SHOWN_TIME = "piggyLastTimePopUpShown";

    static void miniRoute(GameScene& scene, MiniRouteParams& args, const CallbackVoid& callback);
    /// The bank's pop-up, or the opening of a bought bank.
    static void startRoute(const CallbackVoid& callback);
    static void openPopUp(const CallbackVoid& callback);
    /// Buys the bank on the payment route of the scene that showed its pop-up.
    static void buyPiggyBank(GameScene& scene, const CallbackVoid& callback);
    static void openPiggyEventImmediately(const CallbackVoid& callback);
    static bool isTimeToShowPopUp();

    static int64_t lastTimePopUpWasShown();
    static void setLastTimePopUpWasShown(int64_t time);
};

/// Opens a bought bank: its coins fly to the counter and go to the balance as the pop-up closes.
struct PiggyEventFinishRoute {
    static void startRoute(const CallbackVoid& callback) { openPopUp(callback); }
    static void openPopUp(const CallbackVoid& callback);
};

} // namespace zovav
