#pragma once

#include "events/battlepass/BattlePassPopUps.h"
#include "framework/core/Callbacks.h"
#include "shell/routes/Route.h"

namespace zovav {

/// The season's pop-up over the active scene, its buttons leading to the rules, the guide and the ticket.
struct BattlePassRouteMainPopUp {
    static void openPopUp(const CallbackVoid& callback);
    static void startRoute(const CallbackVoid& callback) { openPopUp(callback); }
    static void onProgressBarButtonClicked();
    static void onInfoButtonClicked();
    static void onGoldenTicketButtonClicked();
};

/// Pays a taken reward once its pop-up is done with, then runs `callback`.
struct BattlePassGiftRoute {
    static constexpr const char* giftPetName = "raccoon";

    static void battlePassRewardPopUp(GameScene& scene, BattlePassRewardPopUp::Params params, CallbackVoid callback);
    static void givePrize(const BattlePassRewardPopUp::Params& params, const CallbackVoid& callback);
    static void addGift(const BattlePassRewardPopUp::Params& params);
    static void addAnimal(const BattlePassRewardPopUp::Params& params);
};

/// The hub's step that tells of a new season, once a device.
struct BattlePassEnterEventRoute {
    static void miniRoute(GameScene& scene, MiniRouteParams& args, const CallbackVoid& callback);
};

struct BattlePassInfoRoute {
    static void startRoute(GameScene& scene, CallbackVoid callback);
};

struct BattlePassTutorialRoute {
    static void startRoute(GameScene& scene, CallbackVoid callback);
};

/// Offers the ticket at the price of the running test; an owned ticket is not offered again.
struct BattlePassRoyaleTicketRoute {
    static void startRoute(GameScene& scene, const CallbackVoid& callback);
    static void buyTicket(BattlePassRoyaleTicketPopUp& popup);
};

/// Once both branches are collected, the season's farewell, once a device.
struct FinalBattlePassRoute {
    static void tryToStartRoute(GameScene& scene, const CallbackVoid& callback);
    static void startRoute(GameScene& scene, const CallbackVoid& callback);
};

} // namespace zovav
