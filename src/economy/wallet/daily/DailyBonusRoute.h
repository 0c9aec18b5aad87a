#pragma once

#include "economy/wallet/WalletRoute.h"
#include "shell/routes/Route.h"
#include "stage/Component.h"

namespace zovav {

class DailyBonusPopUp;

/// Offers one spin of the wheel after another, until the player closes the pop-up or the day's spins are used up.
class DailyBonusRoute : public WalletRoute {
public:
    using WalletRoute::WalletRoute;

    static DailyBonusRoute& of(GameScene& scene);

    /// The hub's launch step.
    static void miniRouteAutoOpenPopUp(GameScene& scene, MiniRouteParams& args, CallbackVoid next);

    void startRoute(CallbackVoid next = {});

private:
    void openPopUp();
    void showRewardedVideo(DailyBonusPopUp& popUp);
    void endOrContinueRoute();
};

/// The hub's button for the wheel, `<daily-bonus-button/>`. It hides itself when there is no spin to offer.
class DailyBonusButton : public Component {
protected:
    void onStart() override;
};

} // namespace zovav
