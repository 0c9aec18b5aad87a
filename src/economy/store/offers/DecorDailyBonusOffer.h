#pragma once

#include "backend/actions/PendingAction.h"
#include "framework/core/Callbacks.h"
#include "framework/core/Singleton.h"
#include "shell/popups/PopUp.h"
#include "shell/widgets/Buttons.h"

#include <array>
#include <functional>
#include <string>

namespace zovav {

struct MiniRouteParams;

/// Marks the statue's daily gift as bought. The backend grants it with the payment, so it is not sent again.
class DecorDailyBonusOfferAction : public PendingAction {
public:
    DecorDailyBonusOfferAction() : PendingAction(PendingActionType::DecorDailyBonusOffer) {}

    void updatePlayer(Player& player) const override;
};

/// Sells the stone cat statue with its daily gift.
class DecorDailyBonusOfferPopUp : public PopUp {
public:
    static PopUpRequest<DecorDailyBonusOfferPopUp> createPopUp(GameScene& parent);

    void init();

    SignalVoid onBuyClick;

private:
    Bound<CandyButton> buyButton_{this, "buyButton"};
};

/// The offer of the statue: by itself on the hub at a few levels, once in a run of the game, and from a tap on the
/// covered statue.
class DecorDailyBonusOfferRoute : public Singleton<DecorDailyBonusOfferRoute> {
public:
    static constexpr const char* DecorDailyBonusGroupname = "decor-daily-bonus-object";
    static constexpr const char* StateRestored = "restored";
    static constexpr const char* StateDefault = "default";
    static constexpr std::array levelsForAutoShowPopUp{19, 59, 99};

    static bool isFeatureActive();
    static bool isTimeToShowPopUp();

    /// The hub's launch step.
    static void miniRoute(GameScene& scene, MiniRouteParams& args, CallbackVoid next);
    /// Goes on when the pop-up has gone, which it does as soon as a purchase starts.
    static void showPopUp(GameScene& hub, CallbackVoid callback);
    static void buyDecorDailyBonusOffer(GameScene& hub, DecorDailyBonusOfferPopUp& popUp);
    static void connectBuilding(Signal<>& onClick);
    static void onBuildingClick();

    /// Set by `app/`: the active scene when it is the hub, else null.
    std::function<GameScene*()> activeHub;
    /// Set by `app/`: switches the statue's group of that hub's map.
    std::function<void(GameScene& hub, const std::string& state)> refreshState;

    bool isPopUpAutoShownInSession = false;
};

} // namespace zovav
