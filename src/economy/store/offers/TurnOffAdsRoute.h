#pragma once

#include "framework/core/Callbacks.h"
#include "framework/core/Singleton.h"
#include "shell/widgets/Buttons.h"

namespace zovav {

class GameScene;
struct MiniRouteParams;

/// Offers a first purchase to players who have never paid; a payer sees no adverts. It outlives a re-login.
class TurnOffAdsRoute : public Singleton<TurnOffAdsRoute> {
public:
    static bool canDisableAds();
    static bool isTimeToShowPopUp();

    /// The hub's launch step: the offer opens by itself at every fiftieth level, once in a run of the game.
    static void miniRoute(GameScene& scene, MiniRouteParams& args, const CallbackVoid& next);
    /// Calls back when the pop-up has gone.
    static void showPopUp(GameScene& scene, const CallbackVoid& callback = {});

    SignalVoid signalOnBought;
    /// Set by `app/`: the active scene when it is the hub, else null.
    std::function<GameScene*()> activeHub;

private:
    bool isPopUpShownInSession_ = false;
};

/// The hub's button for the offer. It shows itself only while there is something to offer.
class TurnOffAdsButton : public GGButton {
protected:
    void onStart() override;
};

} // namespace zovav
